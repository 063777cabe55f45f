#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/local_services.h"
#include "support/world_test.h"

/// For tests of what outlives a run: the data folder's files, and launches that share only them.
class LaunchTest : public WorldTest {
 protected:
  /// Quits, and starts an empty world whose services read the data folder afresh.
  void Restart(bool offline = false) {
    Relaunch();
    log.clear();
    platform::InstallLocalServices(devices, {.dataFolder = dataFolder.Path(), .offline = offline});
  }

  std::filesystem::path PathOf(const std::string& name) const { return dataFolder.Path() / name; }

  /// Empty if there is no such file.
  std::string ReadFile(const std::string& name) const {
    std::ifstream file(PathOf(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
  }

  void WriteFile(const std::string& name, const std::string& bytes) const {
    std::ofstream(PathOf(name), std::ios::binary) << bytes;
  }
};
