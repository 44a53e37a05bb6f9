// The scripted runner, end to end: the built game_runner binary plays the
// real game from a script file.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/run_script.hpp"

namespace {

namespace fs = std::filesystem;

// GoogleTest builds a new fixture object for each test, so scripts, output and saves never carry
// over from one test to another. Several runs inside one test do share script.txt and the saves
// folder.
class RunnerTest : public ::testing::Test {
 protected:
  test::ScriptRun run(const std::string& script, const std::string& outdir) {
    fs::path file = dir_ / "script.txt";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // script before the runner is started on it.
    std::ofstream(file) << script;
    return run_file(file.string(), outdir, "GAME_SAVE_DIR='" + (dir_ / "saves").string() + "'");
  }

  // Runs the runner on a script file with `env` (assignments, or -u NAME)
  // in front of it.
  test::ScriptRun run_file(const std::string& file, const std::string& outdir,
                           const std::string& env) {
    return test::run_script_env(file, dir_ / outdir, env);
  }

  // Binary mode keeps line ends as written. A file that can't be opened gives an empty string and
  // no error, so tests check the exit code before they look at the text.
  static std::string read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  test::ScratchDir scratch_{"runner-test"};  // with saves/ in it
  // Initialized from scratch_, so it has to stay declared after it: members are set up in
  // declaration order.
  const fs::path& dir_ = scratch_.path();
};

// Holds comments both on a line of their own and after a command. The press and the release have
// one step between them, and the picture goes into a subfolder that no test creates beforehand.
const char* const short_play =
    "# a short look at the boot room\n"
    "seed 7\n"
    "step 2   # two steps\n"
    "press 240 400\n"
    "step 1\n"
    "release 240 400\n"
    "snap shots/first.png\n"
    "dump state.txt\n";

TEST_F(RunnerTest, PlaysAScriptAndWritesAPictureAndADump) {
  test::ScriptRun r = run(short_play, "out");
  ASSERT_EQ(r.code, 0) << r.output;
  fs::path png = dir_ / "out" / "shots" / "first.png";
  ASSERT_TRUE(fs::exists(png));
  SDL_Surface* shot = IMG_Load(png.string().c_str());
  // Has to be an ASSERT: the size checks below read through this pointer.
  ASSERT_NE(shot, nullptr) << IMG_GetError();
  EXPECT_EQ(shot->w, 480);
  EXPECT_EQ(shot->h, 800);
  SDL_FreeSurface(shot);
  std::string dump = read(dir_ / "out" / "state.txt");
  // rfind with position 0 matches only at the very start, so this is a "begins with" test. The
  // count 3 is the script's step 2 plus its later step 1.
  EXPECT_EQ(dump.rfind("room boot\nstep 3\n", 0), 0u) << dump;
}

TEST_F(RunnerTest, SameScriptSameDump) {
  ASSERT_EQ(run(short_play, "a").code, 0);
  ASSERT_EQ(run(short_play, "b").code, 0);
  // The two runs differ only in their output folder, so the dump must not depend on that path or
  // on the time of the run.
  EXPECT_EQ(read(dir_ / "a" / "state.txt"), read(dir_ / "b" / "state.txt"));
}

TEST_F(RunnerTest, BadScriptsAreRefusedWithTheLineBeforeAnythingRuns) {
  const struct {
    const char* name;
    const char* bad_line;
  } cases[] = {
      {"unknown command", "jump 3 4"},
      {"absolute snap path", "snap /tmp/escape.png"},
      {"dump above the output folder", "dump ../escape.txt"},
      {"climbing out through a subfolder", "snap shots/../../escape.png"},
      {"missing count", "step"},
      {"negative count", "step -1"},
      {"one coordinate", "press 1"},
      {"coordinate not a number", "hold 1 up"},
      {"seed not a number", "seed seven"},
      {"extra argument", "dump a.txt b.txt"},
      {"set without a value", "set gold"},
      {"set value not a number", "set gold lots"},
      {"set element not closed", "set inv[1,2 5"},
      {"set element not a number", "set spec[x] 5"},
      {"screen mark without a name", "mark"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears what an earlier case may have left, so an early.txt found below can only come from
    // this one.
    fs::remove_all(dir_ / "out");
    std::string script = std::string("step 1\ndump early.txt\n# note\n") + c.bad_line + "\n";
    test::ScriptRun r = run(script, "out");
    EXPECT_EQ(r.code, 2) << r.output;
    EXPECT_NE(r.output.find("script.txt:4:"), std::string::npos) << r.output;
    EXPECT_FALSE(fs::exists(dir_ / "out" / "early.txt")) << "ran before the script was checked";
    // Where the climbing paths would land: out/../escape.txt and out/shots/../../escape.png both
    // resolve to the scratch folder itself.
    EXPECT_FALSE(fs::exists(dir_ / "escape.txt"));
    EXPECT_FALSE(fs::exists(dir_ / "escape.png"));
  }
}

TEST_F(RunnerTest, MissingOrUnreadableScriptsExitWithTwoBeforeAnythingRuns) {
  const std::pair<const char*, std::string> cases[] = {
      {"no such file", (dir_ / "nowhere.txt").string()},
      {"a folder", (dir_ / "saves").string()},
  };
  for (const auto& [what, script] : cases) {
    SCOPED_TRACE(what);
    test::ScriptRun r =
        run_file(script, "out", "GAME_SAVE_DIR='" + (dir_ / "saves").string() + "'");
    EXPECT_EQ(r.code, 2) << r.output;
    EXPECT_NE(r.output.find(script + ": cannot read the script"), std::string::npos) << r.output;
    EXPECT_FALSE(fs::exists(dir_ / "out"));
  }
}

// Without GAME_SAVE_DIR the runner keeps its saves in OUTDIR/saves, emptied
// before each run, so a run repeats whatever ran before it, and the
// player's own save folder is neither read nor written.
TEST_F(RunnerTest, KeepsToItsOwnSaveFolderAndStartsItEmpty) {
  // Shared by both planted slots, which then differ in dunge: 3 in the player's folder, 4 in the
  // runner's own. A new game shows dunge 1 and level 1, so reading either slot would show up in
  // the dump.
  const std::string hero =
      "[characteristics]\natk=0\nbrn=0\nat=4\natp=0\ndf=3\ndfp=0\nen=5\nenp=0\nin=7\n"
      "inp=0\nag=4\nagp=0\nre=5\nrep=0\ngold=900\nhp=50\nmaxhp=50\nmana=70\nmaxmana=70\n"
      "level=6\npoint=0\nex=0\nexup=50\n";
  const fs::path home = dir_ / "home";
  const fs::path players = home / "share" / "founding-studio" / "dungeon-crawler";
  fs::create_directories(players);
  const std::string players_slot = hero + "[progress]\ndunge=3\nkiller=0\n";
  std::ofstream(players / "save_slot2.ini") << players_slot;
  fs::create_directories(dir_ / "out" / "saves");
  std::ofstream(dir_ / "out" / "saves" / "save_slot2.ini") << hero + "[progress]\ndunge=4\n";

  const fs::path script = test::script_path("title_to_dungeon.txt");
  // Unsets any GAME_SAVE_DIR inherited from the caller, and points HOME and XDG_DATA_HOME at the
  // made-up home so that a stray read or write lands there.
  test::ScriptRun r = run_file(script.string(), "out",
                               "-u GAME_SAVE_DIR HOME='" + home.string() + "' XDG_DATA_HOME='" +
                                   (home / "share").string() + "'");
  ASSERT_EQ(r.code, 0) << r.output;
  const std::string dump = read(dir_ / "out" / "dungeon.txt");
  EXPECT_NE(dump.find("room mazeroom\n"), std::string::npos);
  EXPECT_NE(dump.find("\ndunge 1\n"), std::string::npos) << "an old slot was read";
  EXPECT_NE(dump.find("\nlevel 1\n"), std::string::npos);
  // The planted slot held dunge=4, so finding dunge=1 shows that this run wrote the file anew.
  EXPECT_NE(read(dir_ / "out" / "saves" / "save_slot2.ini").find("dunge=1\n"), std::string::npos);

  EXPECT_EQ(read(players / "save_slot2.ini"), players_slot);
  int files = 0;
  // Adds one for each regular file and nothing for folders. The comparison above catches a changed
  // slot; this count catches an added file.
  for (const auto& e : fs::recursive_directory_iterator(home)) files += e.is_regular_file();
  EXPECT_EQ(files, 1) << "the runner wrote into the player's folder";
}

TEST_F(RunnerTest, SetWritesAFieldOfTheRecordOrOfAKindsFirstInstance) {
  test::ScriptRun r =
      run("step 10\n"
          "set gold 120\n"
          "set spec[3] 26\n"
          "set inv[2,3] 7\n"
          "set lang 1\n"
          "set obj_global_controll.key 3\n"
          "dump state.txt\n",
          "out");
  ASSERT_EQ(r.code, 0) << r.output;
  const std::string dump = read(dir_ / "out" / "state.txt");
  // The newlines around each text make it match a whole line: gold 1200 or a longer name ending in
  // gold would not pass.
  for (const char* line :
       {"\ngold 120\n", "\nspec[3] 26\n", "\ninv[2,3] 7\n", "\nlang 1\n", "\nkey 3\n"})
    EXPECT_NE(dump.find(line), std::string::npos) << line;

  // Well-formed lines that name nothing settable, so they end with code 1, not the 2 of a
  // malformed script. An array needs all its indexes, each in range: spec[3] and inv[2,3] are
  // accepted above, while spec[7], inv[1] and inv[1,4] are not.
  const struct {
    const char* line;
    const char* says;
  } wrong[] = {
      {"set nothing 1", "no field 'nothing'"},
      {"set gold[1] 1", "no field 'gold[1]'"},
      {"set spec 1", "no field 'spec'"},
      {"set spec[7] 1", "no field 'spec[7]'"},
      {"set inv[1] 1", "no field 'inv[1]'"},
      {"set inv[1,4] 1", "no field 'inv[1,4]'"},
      // No level on the title screen, so no level controller to write to.
      {"set maze_ctrl.enemycol 1", "nothing to set 'maze_ctrl.enemycol'"},
      {"set obj_global_controll.nothing 1", "no field 'obj_global_controll.nothing'"},
  };
  for (const auto& w : wrong) {
    SCOPED_TRACE(w.line);
    // One run per line, so each message can only come from the line under test.
    test::ScriptRun bad = run(std::string("step 10\n") + w.line + "\n", "bad");
    EXPECT_EQ(bad.code, 1) << bad.output;
    EXPECT_NE(bad.output.find(w.says), std::string::npos) << bad.output;
  }
}

}  // namespace
