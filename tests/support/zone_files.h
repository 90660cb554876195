#pragma once
// Zone files made at test time by the system's zone compiler (zic, in
// Debian's libc-bin) from a source the test writes, so that both of its
// output forms can be read: "slim" (the changes up to the rule's start, then
// the rule) and "fat" (every change written out up to 2037).

#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "support/file_bytes.h"

namespace horavia::testing {

// Compiles the zic source `source_file` into the folder `out`; bloat is
// "slim" or "fat". False when zic is missing or fails.
inline bool compile_zones(const std::string& source_file, const std::string& out, const char* bloat) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        std::vector<std::string> args = {"zic", "-b", bloat, "-d", out, source_file};
        std::vector<char*> argv;
        for (std::string& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        ::execvp("zic", argv.data());
        ::_exit(127);
    }
    int status = 0;
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid)
        return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A few zones in the tz source language: the rules of London, New York,
// Sydney, Lord Howe's half hour, Jerusalem's Friday before the last Sunday
// (a rule time past 24 hours, so version 3 files) and a zone without summer
// time, each starting in a plain standard time.
inline const char* small_zone_source() {
    return "Rule EU 1981 max - Mar lastSun 1:00u 1:00 S\n"
           "Rule EU 1981 1995 - Sep lastSun 1:00u 0 -\n"
           "Rule EU 1996 max - Oct lastSun 1:00u 0 -\n"
           "Zone Test/London 0:00 - GMT 1980\n"
           "                 0:00 EU GMT/BST\n"
           "Rule US 2007 max - Mar Sun>=8 2:00 1:00 D\n"
           "Rule US 2007 max - Nov Sun>=1 2:00 0 S\n"
           "Zone Test/New_York -5:00 - EST 2000\n"
           "                   -5:00 US E%sT\n"
           "Rule AN 2008 max - Apr Sun>=1 2:00s 0 S\n"
           "Rule AN 2008 max - Oct Sun>=1 2:00s 1:00 D\n"
           "Zone Test/Sydney 10:00 - AEST 2005\n"
           "                 10:00 AN AE%sT\n"
           "Rule LH 2008 max - Apr Sun>=1 2:00 0 -\n"
           "Rule LH 2008 max - Oct Sun>=1 2:00 0:30 -\n"
           "Zone Test/Lord_Howe 10:30 - +1030 2005\n"
           "                    10:30 LH +1030/+11\n"
           "Rule Zion 2013 max - Mar Fri>=23 2:00 1:00 D\n"
           "Rule Zion 2013 max - Oct lastSun 2:00 0 S\n"
           "Zone Test/Jerusalem 2:00 - IST 2010\n"
           "                    2:00 Zion I%sT\n"
           "Zone Test/Kathmandu 5:45 - +0545\n"
           "Link Test/London Test/Belfast\n";
}

// Writes small_zone_source() into `dir` and compiles it into dir/slim and
// dir/fat. False when either fails.
inline bool make_small_zoneinfo(const std::string& dir) {
    const std::string source = dir + "/small.zi";
    return write_bytes(source, small_zone_source()) && compile_zones(source, dir + "/slim", "slim") &&
           compile_zones(source, dir + "/fat", "fat");
}

} // namespace horavia::testing
