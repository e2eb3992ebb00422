#pragma once

#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <stdexcept>
#include <string>

namespace testsupport {

// A fixture whose tests run under a locale that writes "1,5" for one and a half, for both the C and
// the C++ library; the "C" locale comes back after each test. Without such a locale installed
// (tools/deps.sh generates de_DE.UTF-8) the tests are skipped, visibly.
class DecimalCommaLocale : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8"}) {
            if (!std::setlocale(LC_ALL, name)) continue;
            if (std::string(std::localeconv()->decimal_point) != ",") continue;
            try {
                std::locale::global(std::locale(name));
            } catch (const std::runtime_error&) {
                continue;
            }
            _installed = name;
            return;
        }
        std::setlocale(LC_ALL, "C");
        GTEST_SKIP() << "no decimal-comma locale (de_DE.UTF-8 or fr_FR.UTF-8) is installed: "
                        "run tools/deps.sh to generate one";
    }
    void TearDown() override {
        std::locale::global(std::locale::classic());
        std::setlocale(LC_ALL, "C");
    }
    const std::string& installed() const { return _installed; }

private:
    std::string _installed;
};

} // namespace testsupport
