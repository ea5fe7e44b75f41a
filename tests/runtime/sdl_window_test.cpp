// The real window on a virtual X display: it opens, draws, and a close request (SIGTERM, which
// SDL turns into a quit like the close button) ends the game cleanly: exit 0, game saved; a
// widened window shows its frame, F11 fills the screen, and every xdotool click counts.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

bool on_path(const std::string& tool) {
  const char* path = std::getenv("PATH");
  std::string p = path ? path : "/usr/bin:/bin";
  size_t start = 0;
  while (start <= p.size()) {
    size_t end = p.find(':', start);
    if (end == std::string::npos) end = p.size();
    if (access((p.substr(start, end - start) + "/" + tool).c_str(), X_OK) == 0) return true;
    start = end + 1;
  }
  return false;
}

// Starts a program with extra environment values; its output goes to `log`.
pid_t spawn(const std::vector<std::string>& argv, const std::vector<std::string>& env, const std::string& log) {
  pid_t pid = fork();
  if (pid != 0) return pid;
  for (const auto& e : env) putenv(const_cast<char*>(e.c_str()));
  int out = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (out >= 0) {
    dup2(out, 1);
    dup2(out, 2);
  }
  int in = open("/dev/null", O_RDONLY);
  if (in >= 0) dup2(in, 0);
  std::vector<char*> args;
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  execvp(args[0], args.data());
  _exit(127);
}

// Waits for a child up to `limit`; its wait status, or -1 if it is still running.
int wait_for(pid_t pid, std::chrono::milliseconds limit) {
  auto until = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < until) {
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid) return status;
    std::this_thread::sleep_for(20ms);
  }
  return -1;
}

int run(const std::string& cmd) { return std::system(cmd.c_str()); }

// Whether a process has its own handler for SIGTERM (the SigCgt mask in /proc).
bool catches_sigterm(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(in, line))
    if (line.rfind("SigCgt:", 0) == 0) return (std::stoull(line.substr(7), nullptr, 16) >> (SIGTERM - 1)) & 1;
  return false;
}

// The game in a window on `display`, without sound, its output in `log`. The X libraries SDL
// loads and unloads leave a few allocations at exit that the leak checker cannot even name;
// the game's own code is leak-checked in-process elsewhere.
pid_t spawn_game(const std::string& display, std::vector<std::string> args, const std::string& log) {
  const char* asan = std::getenv("ASAN_OPTIONS");
  std::string asan_env = "ASAN_OPTIONS=" + std::string(asan ? asan : "") + ":detect_leaks=0";
  args.insert(args.begin(), IRONCLICK_BIN);
  return spawn(args, {"DISPLAY=" + display, "SDL_AUDIODRIVER=dummy", asan_env}, log);
}

// Output of a shell command, or "" when it fails.
std::string output_of(const std::string& cmd) {
  std::string out;
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return out;
  char buf[256];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
  return pclose(p) == 0 ? out : "";
}

// The id of the game's shown window once it is shown (with `quit_ready`, also once SDL turns
// SIGTERM into a quit), or "" after a minute without.
std::string window_of(const std::string& disp, pid_t game, bool quit_ready = true) {
  std::string id;
  auto ready = [&] { return !id.empty() && (!quit_ready || catches_sigterm(game)); };
  auto until = std::chrono::steady_clock::now() + 60s;
  while (std::chrono::steady_clock::now() < until && !ready()) {
    std::string found = output_of(disp + "xdotool search --onlyvisible --name Ironclick 2>/dev/null");
    id = found.substr(0, found.find('\n'));
    if (!ready()) std::this_thread::sleep_for(50ms);
  }
  return id;
}

// A virtual X server on a display number it picks itself.
class Xvfb {
 public:
  explicit Xvfb(const char* screen = "600x900x24") {
    int fds[2];
    if (pipe(fds) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      close(fds[0]);
      int devnull = open("/dev/null", O_WRONLY);
      if (devnull >= 0) dup2(devnull, 2);
      std::string fd = std::to_string(fds[1]);
      execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen, "-nolisten", "tcp", nullptr);
      _exit(127);
    }
    close(fds[1]);
    pollfd p{fds[0], POLLIN, 0};
    std::string num;
    char c;
    while (poll(&p, 1, 10000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n') num += c;
    close(fds[0]);
    if (!num.empty()) display_ = ":" + num;
  }
  ~Xvfb() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      if (wait_for(pid_, 5000ms) < 0) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
      }
    }
  }
  const std::string& display() const { return display_; }

 private:
  pid_t pid_ = -1;
  std::string display_;
};

TEST(SdlWindow, OpensDrawsAndClosesCleanlyOnAQuitRequest) {
  if (!on_path("Xvfb")) GTEST_SKIP() << "Xvfb is not installed";
  fs::path dir = fs::temp_directory_path() / ("ic_window_" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "headless");
  fs::create_directories(dir / "window");

  // Whether the game saves at its end yet: the driver's quit tells.
  ASSERT_EQ(run("echo quit | '" + std::string(IRONCLICK_BIN) + "' --headless --save-dir '" +
                (dir / "headless").string() + "' > /dev/null"),
            0);
  bool saves = fs::exists(dir / "headless" / "Save.sav");

  Xvfb x;
  ASSERT_FALSE(x.display().empty()) << "Xvfb did not start";
  std::string log = (dir / "window.log").string();
  pid_t game = spawn_game(x.display(), {"--save-dir", (dir / "window").string(), "--seed", "7"}, log);
  ASSERT_GT(game, 0);

  // SDL turns SIGTERM into a quit once it has taken the signal over: wait for that.
  bool catching = false;
  for (int k = 0; k < 600 && !catching; ++k) {
    catching = catches_sigterm(game);
    if (!catching) {
      int status = 0;
      ASSERT_NE(waitpid(game, &status, WNOHANG), game) << "the game stopped before SDL started";
      std::this_thread::sleep_for(50ms);
    }
  }
  ASSERT_TRUE(catching) << "SDL never took SIGTERM over";
  // Then for the window, by its name where xwininfo is at hand.
  bool seen = false;
  if (on_path("xwininfo")) {
    for (int k = 0; k < 300 && !seen; ++k) {
      seen = run("DISPLAY=" + x.display() + " xwininfo -name Ironclick > /dev/null 2>&1") == 0;
      if (!seen) {
        int status = 0;
        ASSERT_NE(waitpid(game, &status, WNOHANG), game) << "the game stopped before its window opened";
        std::this_thread::sleep_for(50ms);
      }
    }
    ASSERT_TRUE(seen) << "no window named Ironclick";
  }
  // What the display shows: the game's picture, not a black window. A busy machine may take
  // a while for the first frames, so the picture is taken again until it shows or time is up.
  if (on_path("import")) {
    std::string shot = (dir / "screen.png").string();
    auto lit_pixels = [&]() -> long {
      if (run("DISPLAY=" + x.display() + " import -window root '" + shot + "' 2>/dev/null") != 0) return -1;
      SDL_Surface* s = IMG_Load(shot.c_str());
      if (!s) return -1;
      SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
      SDL_FreeSurface(s);
      long lit = 0;
      for (int y = 0; y < rgba->h; ++y)
        for (int xx = 0; xx < rgba->w; ++xx) {
          auto* p = static_cast<Uint8*>(rgba->pixels) + y * rgba->pitch + xx * 4;
          if (p[0] > 24 || p[1] > 24 || p[2] > 24) ++lit;
        }
      SDL_FreeSurface(rgba);
      return lit;
    };
    long lit = -1;
    auto until = std::chrono::steady_clock::now() + 30s;
    while (std::chrono::steady_clock::now() < until) {
      lit = lit_pixels();
      if (lit > 405L * 720 / 2) break;
      int status = 0;
      ASSERT_NE(waitpid(game, &status, WNOHANG), game) << "the game stopped while drawing";
      std::this_thread::sleep_for(100ms);
    }
    if (lit >= 0) {
      EXPECT_GT(lit, 405L * 720 / 2) << "the window shows almost nothing";
    }
  } else {
    std::this_thread::sleep_for(1500ms);  // without a way to look, give it some frames
  }

  ASSERT_EQ(kill(game, SIGTERM), 0);
  int status = wait_for(game, 15000ms);
  if (status < 0) {
    kill(game, SIGKILL);
    waitpid(game, nullptr, 0);
    FAIL() << "the game did not end after the quit request";
  }
  std::ifstream in(log);
  std::string said((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0) << "\n" << said;
  EXPECT_EQ(WEXITSTATUS(status), 0) << said;
  if (saves) {
    EXPECT_TRUE(fs::exists(dir / "window" / "Save.sav")) << "the game-end handlers did not save";
  }
  fs::remove_all(dir);
}

// A resize rasterises the new size beside the running game, so the loop never stalls and
// taps right after it all count: none meets a gate closed by a backlog of frames.
TEST(SdlWindow, TwentyTapsRightAfterAResizeAllCount) {
  if (!on_path("Xvfb") || !on_path("xdotool")) GTEST_SKIP() << "Xvfb or xdotool is not installed";
  fs::path dir = fs::temp_directory_path() / ("ic_resize_" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "window");
  std::ofstream(dir / "window" / "Save.sav") << "[save1]\ntutorial=1\nofm=0\n";  // no tutorial over the biceps

  Xvfb x;
  ASSERT_FALSE(x.display().empty()) << "Xvfb did not start";
  std::string disp = "DISPLAY=" + x.display() + " ";
  pid_t game = spawn_game(x.display(), {"--save-dir", (dir / "window").string(), "--display", "405x720", "--seed", "7"},
                          (dir / "window.log").string());
  ASSERT_GT(game, 0);
  auto stop = [&] {
    kill(game, SIGKILL);
    waitpid(game, nullptr, 0);
  };

  // The window, shown, and SDL ready to turn SIGTERM into a quit.
  std::string id = window_of(disp, game);
  if (id.empty()) {
    stop();
    FAIL() << "no window named Ironclick";
  }
  std::this_thread::sleep_for(1s);  // some frames at the first size, so its sprites are made

  ASSERT_EQ(run(disp + "xdotool windowsize " + id + " 600 900 && " + disp + "xdotool windowmove " + id + " 0 0"), 0);
  bool resized = false;
  auto until = std::chrono::steady_clock::now() + 10s;
  while (!resized && std::chrono::steady_clock::now() < until) {
    resized = output_of(disp + "xdotool getwindowgeometry " + id).find("600x900") != std::string::npos;
    if (!resized) std::this_thread::sleep_for(20ms);
  }
  ASSERT_TRUE(resized) << "the window kept its size";
  // Twenty taps on the biceps, a tenth of a second apart: the rhythm of a quick player.
  for (int k = 0; k < 20; ++k) {
    ASSERT_EQ(run(disp + "xdotool mousemove 300 470 click 1"), 0);
    std::this_thread::sleep_for(100ms);
  }
  // Hidden, the game saves at once; the hide comes after the clicks, so that save holds
  // every tap the game has taken. Wait for it to count all twenty, then end the game.
  ASSERT_EQ(run(disp + "xdotool windowunmap " + id), 0);
  auto saved_taps = [&] {
    std::ifstream in(dir / "window" / "Save.sav");
    std::string line, taps;
    while (std::getline(in, line))
      if (line.rfind("taps=", 0) == 0) taps = line.substr(5);
    return taps;
  };
  until = std::chrono::steady_clock::now() + 30s;
  while (saved_taps() != "20" && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(50ms);
  ASSERT_EQ(kill(game, SIGTERM), 0);
  int status = wait_for(game, 20000ms);
  if (status < 0) {
    stop();
    FAIL() << "the game did not end after the quit request";
  }
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(saved_taps(), "20") << "taps counted after the resize";
  fs::remove_all(dir);
}

// The whole window under a window manager: started at 405x720 and widened to 1200x800 it shows
// the frame beside the view; F11 makes it the whole screen and back; clicks as xdotool makes
// them (down and up at once) each act: eight turn the tutorial's eight pages, twenty more are
// twenty taps on the biceps.
TEST(SdlWindow, AWidenedWindowShowsItsFrameGoesFullScreenAndTakesEveryClick) {
  if (!on_path("Xvfb") || !on_path("xdotool") || !on_path("evilwm") || !on_path("import"))
    GTEST_SKIP() << "Xvfb, xdotool, evilwm or ImageMagick is not installed";
  fs::path dir = fs::temp_directory_path() / ("ic_clicks_" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "window");
  Xvfb x("1400x1000x24");
  ASSERT_FALSE(x.display().empty()) << "Xvfb did not start";
  std::string disp = "DISPLAY=" + x.display() + " ";
  pid_t wm = spawn({"evilwm", "--fn", "fixed", "--bw", "0"}, {"DISPLAY=" + x.display()}, (dir / "wm.log").string());
  // No save: the tutorial opens over the main screen.
  pid_t game = spawn_game(x.display(), {"--save-dir", (dir / "window").string(), "--display", "405x720", "--seed", "7"},
                          (dir / "window.log").string());
  ASSERT_GT(game, 0);
  auto stop = [&] {
    kill(game, SIGKILL);
    waitpid(game, nullptr, 0);
    if (wm > 0) {
      kill(wm, SIGTERM);
      waitpid(wm, nullptr, 0);
    }
  };
  std::string id = window_of(disp, game);
  if (id.empty()) {
    stop();
    FAIL() << "no window named Ironclick";
  }
  auto geometry_is = [&](const std::string& size, std::chrono::seconds limit) {
    auto end = std::chrono::steady_clock::now() + limit;
    for (;;) {
      if (output_of(disp + "xdotool getwindowgeometry " + id).find(size) != std::string::npos) return true;
      if (std::chrono::steady_clock::now() > end) return false;
      std::this_thread::sleep_for(20ms);
    }
  };
  ASSERT_EQ(run(disp + "xdotool windowsize " + id + " 1200 800 && " + disp + "xdotool windowmove " + id + " 0 0"), 0);
  ASSERT_TRUE(geometry_is("1200x800", 10s)) << "the window kept its size";

  // The bars beside the 450-pixel-wide picture: the frame, not black.
  std::string shot = (dir / "screen.png").string();
  auto dark_in_bars = [&]() -> long {
    if (run(disp + "import -window root '" + shot + "' 2>/dev/null") != 0) return -1;
    SDL_Surface* s = IMG_Load(shot.c_str());
    if (!s) return -1;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    long dark = 0;
    for (int y = 10; y < 790; y += 7)
      for (int xx : {10, 60, 120, 200, 300, 360, 840, 900, 1000, 1100, 1190}) {
        auto* p = static_cast<Uint8*>(rgba->pixels) + y * rgba->pitch + xx * 4;
        if (p[0] < 8 && p[1] < 8 && p[2] < 8) ++dark;
      }
    SDL_FreeSurface(rgba);
    return dark;
  };
  long dark = -1;
  auto until = std::chrono::steady_clock::now() + 20s;
  while (std::chrono::steady_clock::now() < until && dark != 0) {
    dark = dark_in_bars();
    if (dark != 0) std::this_thread::sleep_for(100ms);
  }
  EXPECT_EQ(dark, 0) << "the sides of the widened window are black";

  // F11: the whole screen, and back.
  // The key goes to the window with the focus: on a slow machine the pointer's move alone may
  // not have given it yet, so the window is given the focus first.
  ASSERT_EQ(run(disp + "xdotool mousemove 600 400"), 0);
  ASSERT_EQ(run(disp + "xdotool windowfocus --sync " + id + " key F11"), 0);
  EXPECT_TRUE(geometry_is("1400x1000", 30s)) << "F11 did not fill the screen";
  ASSERT_EQ(run(disp + "xdotool windowfocus --sync " + id + " key F11"), 0);
  EXPECT_TRUE(geometry_is("1200x800", 30s)) << "F11 did not bring the window back";
  ASSERT_EQ(run(disp + "xdotool windowmove " + id + " 0 0"), 0);
  std::this_thread::sleep_for(300ms);  // the window manager's own moves settle

  // Clicks on the biceps, 200 ms apart: the tutorial's pages lie over it and take the first
  // eight, the next twenty are taps.
  for (int k = 0; k < 28; ++k) {
    ASSERT_EQ(run(disp + "xdotool mousemove 600 433 click 1"), 0);
    std::this_thread::sleep_for(200ms);
  }
  ASSERT_EQ(run(disp + "xdotool windowunmap " + id), 0);  // hidden, the game saves at once
  auto saved = [&](const std::string& key) {
    std::ifstream in(dir / "window" / "Save.sav");
    std::string line, value;
    while (std::getline(in, line))
      if (line.rfind(key + "=", 0) == 0) value = line.substr(key.size() + 1);
    return value;
  };
  until = std::chrono::steady_clock::now() + 30s;
  while (saved("taps") != "20" && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(50ms);
  ASSERT_EQ(kill(game, SIGTERM), 0);
  int status = wait_for(game, 20000ms);
  if (status < 0) {
    stop();
    FAIL() << "the game did not end after the quit request";
  }
  if (wm > 0) {
    kill(wm, SIGTERM);
    waitpid(wm, nullptr, 0);
  }
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(saved("tutorial"), "1") << "eight clicks turn the tutorial's eight pages";
  EXPECT_EQ(saved("taps"), "20") << "each click after them is a tap";
  fs::remove_all(dir);
}

}  // namespace

// --speak: the window prints the game's lines on its standard output, one a line, as a
// screen reader on the terminal reads them: the balance asked by B, a purchase and a refusal
// by the digit key in the grocery shop.
TEST(SdlWindow, SpeakPrintsTheBalanceAPurchaseAndARefusal) {
  if (!on_path("Xvfb") || !on_path("xdotool")) GTEST_SKIP() << "Xvfb or xdotool is not installed";
  fs::path dir = fs::temp_directory_path() / ("ic_speak_" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "window");
  std::ofstream(dir / "window" / "Save.sav") << "[save1]\ntutorial=1\nmoney=300\nofm=0\n";

  Xvfb x;
  ASSERT_FALSE(x.display().empty()) << "Xvfb did not start";
  std::string disp = "DISPLAY=" + x.display() + " ";
  const std::string log = (dir / "window.log").string();
  pid_t game = spawn_game(
      x.display(), {"--save-dir", (dir / "window").string(), "--display", "405x720", "--seed", "7", "--speak"}, log);
  ASSERT_GT(game, 0);
  auto stop = [&] {
    kill(game, SIGKILL);
    waitpid(game, nullptr, 0);
  };
  std::string id = window_of(disp, game, false);
  if (id.empty()) {
    stop();
    FAIL() << "no window named Ironclick";
  }
  auto printed = [&] {
    std::ifstream in(log);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  // Presses `key` (again and again, as the first frames may miss one) until `words` are printed.
  auto heard = [&](const std::string& key, const std::string& words) {
    auto end = std::chrono::steady_clock::now() + 20s;
    while (std::chrono::steady_clock::now() < end) {
      if (run(disp + "xdotool mousemove 200 360 key " + key) != 0) return false;
      for (int k = 0; k < 10; ++k) {
        if (printed().find(words) != std::string::npos) return true;
        std::this_thread::sleep_for(50ms);
      }
    }
    return false;
  };
  EXPECT_TRUE(heard("b", "Balance 300 Gains.\n")) << printed();
  ASSERT_EQ(run(disp + "xdotool mousemove 200 360 key Right"), 0);
  EXPECT_TRUE(heard("1", "Bought Eggs for 250. Balance ")) << printed();
  EXPECT_TRUE(heard("1", "Eggs costs 277 Gains: need ")) << printed();
  stop();
  fs::remove_all(dir);
}
