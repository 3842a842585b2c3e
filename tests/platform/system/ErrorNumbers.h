#pragma once

#include <cerrno>

// The error numbers the file routines give for the failures tests meet: errno values on POSIX
// systems, GetLastError() codes on Windows (some of them missing from mingw-w64's headers).
#ifdef _WIN32
inline constexpr int NoSuchFileError = 2;        // ERROR_FILE_NOT_FOUND
inline constexpr int NoSuchPathError = 3;        // ERROR_PATH_NOT_FOUND: a folder on the way is missing
inline constexpr int AccessDeniedError = 5;      // ERROR_ACCESS_DENIED
inline constexpr int ReadOnlyDiskError = 19;     // ERROR_WRITE_PROTECT
inline constexpr int HeldError = 32;             // ERROR_SHARING_VIOLATION
inline constexpr int DiskFullError = 112;        // ERROR_DISK_FULL
inline constexpr int NotRegularFileError = 222;  // ERROR_BAD_FILE_TYPE
inline constexpr int FolderError = 336;          // ERROR_DIRECTORY_NOT_SUPPORTED
inline constexpr int InputOutputError = 1117;    // ERROR_IO_DEVICE
#else
inline constexpr int NoSuchFileError = ENOENT;
inline constexpr int AccessDeniedError = EACCES;
inline constexpr int ReadOnlyDiskError = EROFS;
inline constexpr int HeldError = EWOULDBLOCK;
inline constexpr int DiskFullError = ENOSPC;
inline constexpr int NotRegularFileError = ENODEV;
inline constexpr int FolderError = EISDIR;
inline constexpr int InputOutputError = EIO;
#endif
