#pragma once

#include <filesystem>
#include <system_error>

#ifdef _WIN32
#include <windows.h>
#endif

// Makes link a symbolic link to target, a file or, with folder, a folder. Gives false where the
// system makes none that its file routines follow: Windows without the right to make links or
// developer mode, and wine, whose links to Windows paths lead nowhere (such a link is removed).
inline bool MakeSymbolicLink(const std::filesystem::path& target, const std::filesystem::path& link, bool folder = false) {
#ifdef _WIN32
  // The C++ library of MinGW makes no links on Windows.
  const std::filesystem::path made = std::filesystem::path(link).make_preferred();
  const DWORD flags = SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE | (folder ? SYMBOLIC_LINK_FLAG_DIRECTORY : 0);
  if (!::CreateSymbolicLinkW(made.c_str(), std::filesystem::path(target).make_preferred().c_str(), flags)) return false;
  if (::GetFileAttributesW(made.c_str()) != INVALID_FILE_ATTRIBUTES) return true;
  std::error_code ignored;
  std::filesystem::remove(made, ignored);
  return false;
#else
  if (folder) std::filesystem::create_directory_symlink(target, link);
  else std::filesystem::create_symlink(target, link);
  return true;
#endif
}

// Whether path is a symbolic link itself, not what it leads to.
inline bool IsSymbolicLink(const std::filesystem::path& path) {
#ifdef _WIN32
  const DWORD attributes = ::GetFileAttributesW(std::filesystem::path(path).make_preferred().c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
#else
  return std::filesystem::is_symlink(path);
#endif
}
