// A test of the programs as built, in a fresh directory under /tmp of its own, removed afterwards.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace zt {

class ProgramDirTest : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/zep_prog_XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir = tmpl;
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::string path(const std::string& name) const { return (dir / name).string(); }
    std::filesystem::path dir;
};

} // namespace zt
