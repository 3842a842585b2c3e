#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/system/Utf8Path.h"

// Writes bytes as the whole content of path, in place (the same file, not a new one).
inline void WriteAllBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(platform::system::PathOfUtf8(path), std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path);
}

// A fresh folder under the system's temporary folder, removed with everything in it at the end.
class ScratchFolder {
public:
  ScratchFolder() {
#ifdef _WIN32
    // Windows has no mkdtemp: random names are tried until one is new.
    std::mt19937_64 random{std::random_device{}()};
    for (int attempt = 0; attempt < 100 && path_.empty(); ++attempt) {
      const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("dgr-test-" + std::to_string(random() % 1000000000));
      if (std::filesystem::create_directory(folder)) path_ = folder;
    }
    if (path_.empty()) throw std::runtime_error("no scratch folder can be made");
#else
    std::string pattern = (std::filesystem::temp_directory_path() / "dgr-test-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
#endif
  }
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  std::string Path(const std::string& name) const { return platform::system::Utf8OfPath(path_ / platform::system::PathOfUtf8(name)); }

  std::string Write(const std::string& name, const std::vector<std::uint8_t>& bytes) const {
    std::string file = Path(name);
    WriteAllBytes(file, bytes);
    return file;
  }

private:
  std::filesystem::path path_;
};

inline std::vector<std::uint8_t> ReadAllBytes(const std::string& path) {
  std::ifstream in(platform::system::PathOfUtf8(path), std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
