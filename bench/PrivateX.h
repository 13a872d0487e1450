#pragma once
// Processes and a private X server for the benchmarks that measure the game
// on a real X server: Xvfb of its own, so that the figures depend on no
// desktop's compositor or window manager and nothing shows on a real screen.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

extern char** environ;

namespace bench {

// Starts argv[0] from the PATH with exactly `env`; quiet sends its output
// to /dev/null. -1 when it cannot be started.
inline pid_t Spawn(const std::vector<std::string>& argv, const std::vector<std::string>& env, bool quiet = true) {
  std::vector<char*> args, envp;
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  for (const auto& e : env) envp.push_back(const_cast<char*>(e.c_str()));
  envp.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (quiet) {
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  }
  pid_t pid = -1;
  const int rc = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  return rc == 0 ? pid : -1;
}

// The exit status, or -1 for a process that did not exit by itself.
inline int Wait(pid_t pid) {
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

inline void Stop(pid_t pid) {
  kill(pid, SIGTERM);
  Wait(pid);
}

inline std::vector<std::string> CurrentEnvironment() {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) env.emplace_back(*e);
  return env;
}

// Xvfb on a display number of its own choosing, 1280 x 1024 at 96 dpi.
class XServer {
 public:
  XServer() = default;
  XServer(const XServer&) = delete;
  XServer& operator=(const XServer&) = delete;
  ~XServer() {
    if (FPid > 0) Stop(FPid);
  }

  bool Start() {
    int fds[2];
    if (pipe(fds) != 0) return false;
    FPid = Spawn({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", "1280x1024x24", "-dpi", "96",
                  "-nolisten", "tcp", "-noreset"},
                 CurrentEnvironment());
    close(fds[1]);
    if (FPid < 0) {
      close(fds[0]);
      return false;
    }
    std::string number;
    char c;
    pollfd fd{fds[0], POLLIN, 0};
    while (poll(&fd, 1, 20000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    close(fds[0]);
    if (number.empty()) return false;
    FDisplay = ":" + number;
    return true;
  }

  // ":N", once started.
  const std::string& Display() const { return FDisplay; }

 private:
  pid_t FPid = -1;
  std::string FDisplay;
};

}  // namespace bench
