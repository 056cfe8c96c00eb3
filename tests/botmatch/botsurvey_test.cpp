// The bot survey script over a stand-in match program (botmatch_standin)
// that plays nothing and fails on request: every failure says which mode,
// variant, map and seed, a survey that did not play every map with every
// seed (fewer matches, or one played twice in place of another) fails, the
// logs of a failed survey are kept, no match process outlives a survey that
// is sent stop signals, whatever the moment and however many, and a survey
// that ends by itself signals no process it did not start.

#include <signal.h>

#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/process_runner.h"

namespace {

const std::string SOURCE = BRAWLBIT_SOURCE_DIR;
const std::string SURVEY = SOURCE + "/scripts/botsurvey";
const std::string STANDIN = SOURCE + "/tests/botmatch/botmatch_standin";

class BotSurvey : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        root = testsupport::MakeTempDir();
        ASSERT_FALSE(root.empty());
        ASSERT_EQ(testsupport::RunProcess({"/bin/mkdir", "-p", root + "/build/game", root + "/tmp"}, {}).exitStatus,
                  0);
    }
    void TearDown() override { testsupport::RemoveTree(root); }

    // The survey over the stand-in's maps a, b and c with three seeds.
    std::vector<std::string> Env(const std::string &modes, const std::string &fault) const
    {
        return {"BUILD=" + root + "/build", "TMPDIR=" + root + "/tmp", "SURVEY_BOTMATCH=" + STANDIN,
                "SURVEY_SEEDS=11,22,33", "SURVEY_MODES=" + modes, "STANDIN_FAULT=" + fault,
                "STANDIN_PIDS=" + root + "/pids"};
    }

    testsupport::ProcessResult Survey(const std::string &modes, const std::string &fault) const
    {
        testsupport::ProcessOptions options;
        options.env = Env(modes, fault);
        options.timeoutMs = 60000;
        return testsupport::RunProcess({SURVEY}, options);
    }

    // The log folders the survey left in its temporary folder.
    std::vector<std::string> KeptLogs() const
    {
        const testsupport::ProcessResult r = testsupport::RunProcess({"/bin/ls", root + "/tmp"}, {});
        std::vector<std::string> names;
        std::string line;
        for (char c : r.out) {
            if (c != '\n') {
                line += c;
            } else if (!line.empty()) {
                names.push_back(line);
                line.clear();
            }
        }
        return names;
    }

    std::string root;
};

TEST_F(BotSurvey, AFullSurveyPassesAndLeavesNoLogs)
{
    struct Case {
        const char *modes;
        bool namesClassic;
    } cases[] = {{"0 1", true}, {"1 2", false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.modes);
        const testsupport::ProcessResult r = Survey(c.modes, "none:-1:-1");
        EXPECT_EQ(r.exitStatus, 0) << r.out << r.err;
        EXPECT_NE(r.out.find("survey: every mode played its 9 matches in both variants"), std::string::npos) << r.out;
        EXPECT_EQ(r.out.find("every Classic match of today's bots ended") != std::string::npos, c.namesClassic)
            << r.out;
        EXPECT_TRUE(KeptLogs().empty());
    }
}

// Each fault in both variants of Frag at its fifth match (map b, seed 22;
// "repeat" plays b seed 11 again there), or a stuck bot in its third (map a,
// seed 33).
TEST_F(BotSurvey, EveryFailureSaysWhereAndKeepsTheLogs)
{
    struct Case {
        const char *fault;
        std::vector<std::string> lines;
    } cases[] = {
        {"exit:1:4",
         {"mode 1 (Frag), today's bots: the match program exited with status 1 during b seed 22 (match 5 of 9)",
          "mode 1 (Frag), the bare rules: the match program exited with status 1 during b seed 22 (match 5 of 9)"}},
        {"crash:1:4",
         {"mode 1 (Frag), today's bots: the match program was killed by signal SEGV during b seed 22",
          "mode 1 (Frag), the bare rules: the match program was killed by signal SEGV during b seed 22"}},
        {"stop:1:4",
         {"mode 1 (Frag), today's bots: 4 of 9 matches played; the first missing is b seed 22",
          "mode 1 (Frag), the bare rules: 4 of 9 matches played; the first missing is b seed 22"}},
        {"repeat:1:4",
         {"mode 1 (Frag), today's bots: 8 of 9 matches played; the first missing is b seed 22",
          "mode 1 (Frag), today's bots: b seed 11 played 2 times",
          "mode 1 (Frag), the bare rules: 8 of 9 matches played; the first missing is b seed 22",
          "mode 1 (Frag), the bare rules: b seed 11 played 2 times"}},
        {"stuck:1:2", {"mode 1 (Frag), today's bots, a seed 33: stuck: player 2 near (100, 200)"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.fault);
        testsupport::RemoveTree(root + "/tmp");
        ASSERT_EQ(testsupport::RunProcess({"/bin/mkdir", root + "/tmp"}, {}).exitStatus, 0);
        const testsupport::ProcessResult r = Survey("0 1", c.fault);
        EXPECT_EQ(r.exitStatus, 1) << r.out << r.err;
        for (const std::string &line : c.lines)
            EXPECT_NE(r.out.find(line), std::string::npos) << line << "\n" << r.out << r.err;
        EXPECT_NE(r.out.find("survey: FINDINGS"), std::string::npos) << r.out;
        const std::vector<std::string> kept = KeptLogs();
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_NE(r.out.find("survey: the logs are kept in " + root + "/tmp/" + kept[0]), std::string::npos) << r.out;
    }
}

// Two match processes hang, deaf to SIGTERM as a match that plays on is;
// the survey is sent SIGTERM and must end them. A second SIGTERM comes while
// it cleans up, every time: a kill function read from BASH_ENV sends it to
// the survey just before its first kill -KILL, so that no match process has
// been ended yet. Left to chance, a second signal hardly ever lands there; a
// survey whose clean-up it cut short left both processes behind.
TEST_F(BotSurvey, NoMatchProcessOutlivesAKilledSurvey)
{
    const std::string hook = root + "/second_signal.sh";
    const std::string sent = root + "/second_signal_sent";
    ASSERT_TRUE(testsupport::WriteFile(hook, "kill() {\n"
                                             "  if [ \"$1\" = -KILL ] && [ ! -e \"" + sent + "\" ]; then\n"
                                             "    : >\"" + sent + "\"; builtin kill -TERM $$\n"
                                             "  fi\n"
                                             "  builtin kill \"$@\"\n"
                                             "}\n"));
    std::string script = "BASH_ENV=\"" + hook + "\" \"" + SURVEY + "\" >\"" + root + "/out\" 2>&1 & survey=$!\n" +
                         "for i in $(seq 200); do\n"
                         "  [ \"$(cat \"" + root + "/pids\" 2>/dev/null | wc -l)\" -ge 2 ] && break; sleep 0.05\n"
                         "done\n"
                         "kill -TERM $survey; wait $survey; echo \"survey $?\"\n";
    testsupport::ProcessOptions options;
    options.env = Env("0 1", "hang:1:0");
    options.timeoutMs = 60000;
    const testsupport::ProcessResult r = testsupport::RunProcess({"/bin/bash", "-c", script}, options);
    EXPECT_NE(r.out.find("survey 143"), std::string::npos) << r.out << r.err;

    std::ifstream pids(root + "/pids");
    std::vector<int> hung;
    for (int pid; pids >> pid;)
        hung.push_back(pid);
    ASSERT_EQ(hung.size(), 2u) << testsupport::ReadFile(root + "/out");
    // A clean-up that ended its processes some other way than kill -KILL
    // would get no second signal, and the test would prove nothing of it.
    EXPECT_TRUE(std::ifstream(sent).good()) << "the clean-up ran no kill -KILL";
    for (int pid : hung) {
        // Gone, or a zombie that nothing runs in any more.
        const std::string stat = testsupport::ReadFile("/proc/" + std::to_string(pid) + "/stat");
        const size_t close = stat.rfind(')');
        const bool alive = close != std::string::npos && close + 2 < stat.size() && stat[close + 2] != 'Z';
        EXPECT_FALSE(alive) << "match process " << pid << " outlived the survey";
        if (alive)
            kill(pid, SIGKILL);
    }
    EXPECT_NE(testsupport::ReadFile(root + "/out").find("survey: the logs are kept in"), std::string::npos);
}

// Stop signals at a random moment of a survey's first 0.4 s, while it lists
// the maps and starts its 34 match processes, each deaf to SIGTERM: the
// moment between a process's start and its record is short, so the survey
// is stopped many times. SIGTERM, SIGINT and SIGHUP then keep coming every
// few milliseconds until the survey has ended, as from someone pressing
// Ctrl+C again. A survey that killed only the processes it had recorded
// left one behind in about a third of the tries. These signals seldom land
// inside the clean-up; the test above puts one there every time.
TEST_F(BotSurvey, NoMatchProcessOutlivesASurveyStoppedAtAnyMoment)
{
    // Every process the survey starts carries the try's marker in its
    // environment. One that keeps it once the survey has ended is a match
    // process left behind; short-lived ones (the command substitutions of a
    // survey stopped before it set its traps) are waited out until only
    // hung stand-ins (sleep) remain. The survey's parent runs sleep, which
    // never waits, so the survey's id stays its own, a zombie, until the
    // parent goes: signals sent by id cannot reach another process. That
    // parent turns job control on, or the survey, started in the
    // background, would ignore SIGINT.
    const std::string script = R"sh(
survey=$1 root=$2
signals=(TERM INT TERM HUP)
for try in $(seq 30); do
  marker="BOTSURVEY_TRY=$root/$try"
  read -r pid < <(set -m; BOTSURVEY_TRY="$root/$try" "$survey" >/dev/null 2>&1 & echo $!; exec sleep 600)
  parent=$!
  sleep "$(printf '0.%03d' $((RANDOM % 400)))"
  for ((i = 0; i < 100; i++)); do
    kill -"${signals[i % 4]}" "$pid"
    read -r _ _ state _ <"/proc/$pid/stat"
    [ "$state" != Z ] || break
    sleep 0.005
  done
  kill "$parent"; wait "$parent"
  for _ in $(seq 60); do
    left=$(grep -lsxzF "$marker" /proc/[0-9]*/environ | cut -d/ -f3)
    hung=1
    for id in $left; do [ "$(cat "/proc/$id/comm" 2>/dev/null)" = sleep ] || hung=0; done
    [ "$hung" -eq 0 ] || break
    sleep 0.05
  done
  for id in $left; do
    echo "try $try: process $id outlived the survey"
    kill -KILL "$id" 2>/dev/null
  done
done
echo "tries done"
)sh";
    testsupport::ProcessOptions options;
    options.env = Env("0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16", "hang:any:0");
    options.env.push_back("SURVEY_JOBS=34");
    options.timeoutMs = 120000;
    const testsupport::ProcessResult r =
        testsupport::RunProcess({"/bin/bash", "-c", script, "bash", SURVEY, root}, options);
    EXPECT_NE(r.out.find("tries done"), std::string::npos) << r.out << r.err;
    EXPECT_EQ(r.out.find("outlived the survey"), std::string::npos) << r.out;
}

// A survey that ends by itself, passing or not, signals no process but the
// match processes it started: the id of its last background process is by
// then a process substitution long ended, which the system may have given
// to a process of someone else's. Every kill the survey runs is logged by a
// kill function that bash reads from BASH_ENV (the stand-ins read it too,
// and kill nothing in these runs).
TEST_F(BotSurvey, ASurveyThatEndsByItselfSignalsNoProcessItDidNotStart)
{
    const std::string trace = root + "/kill_trace.sh";
    const std::string calls = root + "/kills";
    const std::string started = root + "/started";
    ASSERT_TRUE(testsupport::WriteFile(
        trace, "kill() { printf '%s\\n' \"$*\" >>\"$KILL_CALLS\"; builtin kill \"$@\"; }\n"));
    struct Case {
        const char *fault;
        int exitStatus;
    } cases[] = {{"none:-1:-1", 0}, {"exit:1:4", 1}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.fault);
        std::remove(calls.c_str());
        std::remove(started.c_str());
        testsupport::ProcessOptions options;
        options.env = Env("0 1", c.fault);
        options.env.insert(options.env.end(),
                           {"BASH_ENV=" + trace, "KILL_CALLS=" + calls, "STANDIN_STARTED=" + started});
        options.timeoutMs = 60000;
        const testsupport::ProcessResult r = testsupport::RunProcess({SURVEY}, options);
        EXPECT_EQ(r.exitStatus, c.exitStatus) << r.out << r.err;

        std::set<std::string> ours;
        std::istringstream startedIds(testsupport::ReadFile(started));
        for (std::string id; startedIds >> id;)
            ours.insert(id);
        EXPECT_EQ(ours.size(), 4u);
        // The survey waits for its matches by probing them (kill -0), so an
        // empty log means the trace never ran.
        std::istringstream log(testsupport::ReadFile(calls));
        int seen = 0;
        for (std::string line; std::getline(log, line); ++seen) {
            std::istringstream words(line);
            std::string option, id;
            words >> option;
            if (option == "-l")
                continue;
            while (words >> id)
                EXPECT_TRUE(ours.count(id)) << "the survey ran kill " << line << " on a process it did not start";
        }
        EXPECT_GT(seen, 0) << "no kill traced";
    }
}

} // namespace
