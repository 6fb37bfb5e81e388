// The tests' own web servers and proxies on 127.0.0.1 (tests/online/local_web_server.py).
#include "support_lib/local_web_server.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>

// The spawned server gets this process's environment through posix_spawn's last argument.
extern char** environ;

namespace numvex::testing {

namespace {

// Reads one byte at a time so nothing past the newline is taken from the pipe. It stops at end of
// file or a read error and returns what it has, which is empty if the child closed its output
// without writing.
std::string ReadLine(int fd) {
  std::string line;
  char c = 0;
  while (read(fd, &c, 1) == 1 && c != '\n') line += c;
  return line;
}

}  // namespace

// The child's stdin is the read end of one pipe and its stdout the write end of the other. Its
// first output line lists whitespace-separated role=port items, so "http=8080 https=8443" sets
// FPorts["http"] to 8080.
TLocalWebServer::TLocalWebServer() : FRoot(FDir / "root"), FCerts(FDir / "certs"), FLog(FDir / "requests.log") {
  std::filesystem::create_directories(FRoot);
  int input[2], output[2];
  if (pipe(input) != 0 || pipe(output) != 0) throw std::runtime_error("pipe failed");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, input[0], 0);
  posix_spawn_file_actions_adddup2(&actions, output[1], 1);
  // The child closes the parent's pipe ends; if it kept the write end of its own stdin, closing
  // FInput would never give it end of file.
  posix_spawn_file_actions_addclose(&actions, input[1]);
  posix_spawn_file_actions_addclose(&actions, output[0]);
  const std::string root = FRoot.string(), certs = FCerts.string(), log = FLog.string();
  std::vector<std::string> args = {
      NUMVEX_PYTHON3, NUMVEX_WEB_SERVER,  "--root",          root, "--certs", certs, "--log", log, "--proxy-user",
      LocalProxyUser, "--proxy-password", LocalProxyPassword};
  std::vector<char*> argv;
  for (auto& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, NUMVEX_PYTHON3, &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(input[0]);
  // Closing the child's end here lets ReadLine see end of file if the server exits without
  // reporting.
  close(output[1]);
  FInput = input[1];
  if (spawned != 0) throw std::runtime_error("the local web server could not be started");
  FPid = pid;
  std::istringstream ports(ReadLine(output[0]));
  close(output[0]);
  // An item without '=' is skipped, a non-numeric port makes std::stoi throw, and only "http" is
  // required.
  for (std::string item; ports >> item;) {
    const std::size_t equals = item.find('=');
    if (equals != std::string::npos) FPorts[item.substr(0, equals)] = std::stoi(item.substr(equals + 1));
  }
  if (FPorts.count("http") == 0) throw std::runtime_error("the local web server did not report its ports");
}

TLocalWebServer::~TLocalWebServer() {
  // Closing its input ends the server; a server that hangs is ended by force.
  if (FInput >= 0) close(FInput);
  if (FPid > 0) {
    // Waits up to 50 × 20 ms, one second, for the child to exit after its input closes. WNOHANG
    // returns 0 while it still runs, and a blocking waitpid reaps it after SIGKILL.
    for (int i = 0; i < 50 && waitpid(FPid, nullptr, WNOHANG) == 0; ++i) usleep(20000);
    if (kill(FPid, 0) == 0) {
      kill(FPid, SIGKILL);
      waitpid(FPid, nullptr, 0);
    }
  }
}

// std::map::at throws std::out_of_range for a role the server did not report.
int TLocalWebServer::Port(const std::string& role) const { return FPorts.at(role); }

std::string TLocalWebServer::Url(const std::string& role) const {
  // A prefix test, so "https_wrong_host" and "https_tls11" also get https, while "proxy" and
  // "silent" get http.
  const std::string scheme = role.rfind("https", 0) == 0 ? "https" : "http";
  return scheme + "://127.0.0.1:" + std::to_string(Port(role));
}

void TLocalWebServer::Serve(const std::string& path, const std::string& body) const {
  const std::filesystem::path file = FRoot / path;
  std::filesystem::create_directories(file.parent_path());
  WriteFileBytes(file, body);
}

// Re-reads the whole log on every call. A missing log gives no lines, and an empty text matches
// every line.
std::vector<std::string> TLocalWebServer::Requests(const std::string& containing) const {
  std::vector<std::string> lines;
  std::ifstream log(FLog);
  for (std::string line; std::getline(log, line);)
    if (line.find(containing) != std::string::npos) lines.push_back(line);
  return lines;
}

TLocalWebServer& SharedWebServer() {
  // A function-local static is started on the first call and ended at program exit, which closes
  // its input.
  static TLocalWebServer server;
  return server;
}

}  // namespace numvex::testing
