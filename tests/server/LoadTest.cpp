/*
 * Puts the server under parallel load and checks the books afterwards: gold and rings must agree
 * with the purchases that were acknowledged. Together starts the clients at once, and Paid tells
 * which of their calls were accepted. One test uses the fixture's own server; the other runs the
 * server program in a process of its own, kills it amid the writes and starts it again on the same
 * data folder.
 */
#include <spawn.h>
#include <sys/wait.h>
#include <csignal>
#include <latch>
#include <thread>

#include "server/ServerFixture.h"
#include "server/SigningKey.h"

namespace wyldra::server::test {
namespace {

using ServerLoad = ServerFixture;

/// Runs the task on each client at the same moment, on a thread each.
void Together(std::vector<Client>& clients, const std::function<void(Client&)>& task) {
  std::latch start(std::ssize(clients));
  // Leaving the function joins the threads, so the captured references stay valid until the last
  // task is done.
  std::vector<std::jthread> threads;
  for (Client& client : clients) {
    threads.emplace_back([&] {
      start.arrive_and_wait();
      task(client);
    });
  }
}

// The status is checked first, because a call without a reply has no JSON to parse.
int Paid(const Reply& reply) { return reply.status == 200 && Json::parse(reply.body)["code"] == "OK"; }

/// The server program on a free port.
class ServerProcess {
 public:
  explicit ServerProcess(const std::filesystem::path& dataDir) {
    std::array<int, 2> ends;
    if (pipe(ends.data()) != 0) throw std::runtime_error("no pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    const std::string program = BuildFolder() / "wyldra-server";
    const char* arguments[] = {program.c_str(), "--data-dir",  dataDir.c_str(),
                               "--listen",      "127.0.0.1:0", nullptr};
    const int error =
        posix_spawn(&pid, program.c_str(), &actions, nullptr, const_cast<char**>(arguments), environ);
    posix_spawn_file_actions_destroy(&actions);
    // With the parent's copy of the write end open, the loop below would wait for ever if the
    // program ended without printing a line.
    close(ends[1]);
    std::string line;
    for (char letter; read(ends[0], &letter, 1) == 1 && letter != '\n';) line += letter;
    close(ends[0]);
    if (error != 0 || line.empty()) throw std::runtime_error("cannot run " + program);
    address = {line.substr(line.find("http")), LoadOrCreateSigningKey(dataDir)};
  }

  ~ServerProcess() {
    if (pid != 0) End(SIGKILL);
  }

  /// The status that waitpid reports.
  int End(int signal) {
    kill(pid, signal);
    int status = 0;
    // Clearing pid keeps the destructor from signalling a process that has already been waited
    // for.
    waitpid(std::exchange(pid, 0), &status, 0);
    return status;
  }

  Address address;

 private:
  pid_t pid = 0;
};

TEST_F(ServerLoad, ThirtyTwoClientsSpendingOneWalletMakeAndLoseNothing) {
  ChangeWorld("starter.json", "/gold", 5050);
  ChangeWorld("starter.json", "/diamonds", 205);
  std::vector<Client> clients;
  for (int i = 0; i < 32; ++i) clients.push_back(Guest());

  std::atomic<int> ringPacks = 0, exchanges = 0, gifts = 0;
  Together(clients, [&](Client& client) {
    for (int i = 0; i < 8; ++i) {
      ringPacks += Paid(client.Get("/Shop/BuyItem?itemId=1"));
      if (i == 1) gifts += Paid(client.Redeem("SPARKLE"));
      if (i == 2) exchanges += Paid(client.Get("/Shop/BuyCoin?coinId=1"));
    }
  });

  const Json player = clients[0].Player();
  EXPECT_EQ(gifts, 1);
  EXPECT_EQ(exchanges, 23);
  EXPECT_EQ(player["diamond"], 5);
  EXPECT_GE(ringPacks, 50);
  EXPECT_GE(player["gold"], 0);
  // Each exchange brings 500 gold and each pack costs 100 for 10 rings, so a lost or doubled
  // update breaks one of these sums.
  EXPECT_EQ(player["gold"], 5050 + 500 * exchanges - 100 * ringPacks);
  EXPECT_EQ(clients[0].Count("Ring"), 30 + 10 * ringPacks);
}

TEST_F(ServerLoad, AKillUnderLoadLosesNoAcknowledgedWrite) {
  constexpr int kClients = 8;
  constexpr int kWritesBeforeKill = 200;
  ServerProcess doomed(options.dataDir);
  std::vector<Client> clients;
  for (int i = 0; i < kClients; ++i) clients.emplace_back(doomed.address).SignIn();
  Sql("UPDATE players SET gold = 1000000");

  std::atomic<int> acknowledged = 0;
  Together(clients, [&](Client& client) {
    while (Paid(client.Get("/Shop/BuyItem?itemId=1"))) {
      // The counter takes each value once, so exactly one thread kills the server; the others stop
      // when their next call fails.
      if (++acknowledged == kWritesBeforeKill) doomed.End(SIGKILL);
    }
  });
  ASSERT_GE(acknowledged, kWritesBeforeKill);

  ServerProcess revived(options.dataDir);
  Client client(revived.address);
  client.token = clients[0].token;
  const int stored = (client.Count("Ring") - 30) / 10;
  // Each client waits for one reply at a time, so at the kill at most one purchase per client can
  // be stored without being acknowledged: 200 to 208 packs if 200 were acknowledged.
  EXPECT_GE(stored, acknowledged);
  EXPECT_LE(stored, acknowledged + kClients);
  EXPECT_EQ(client.Player()["gold"], 1'000'000 - 100 * stored);
  EXPECT_EQ(revived.End(SIGTERM), 0);
}

}  // namespace
}  // namespace wyldra::server::test
