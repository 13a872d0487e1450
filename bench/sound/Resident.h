/*
 * Scans the kernel's status text line by line for three figures; prints nothing if it cannot be
 * opened.
 */
#pragma once
#include <cstdio>
#include <cstring>

// Prints "<when> <VmRSS kB> <VmHWM kB> <RssAnon kB>" from /proc/self/status.
inline void PrintResident(const char* when) {
  FILE* status = std::fopen("/proc/self/status", "r");
  if (!status) return;
  long rss = 0, hwm = 0, anon = 0;
  char line[256];
  while (std::fgets(line, sizeof line, status)) {
    // A line with another label leaves the variable as it is, so a figure never found prints as 0.
    std::sscanf(line, "VmRSS: %ld", &rss);
    std::sscanf(line, "VmHWM: %ld", &hwm);
    std::sscanf(line, "RssAnon: %ld", &anon);
  }
  std::fclose(status);
  std::printf("%s %ld %ld %ld\n", when, rss, hwm, anon);
  std::fflush(stdout);
}
