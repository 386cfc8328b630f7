// Host integration: the message-box registry, the updater settings (read by copies of the
// probe program placed in a temporary tree next to an updater folder), and process and
// window look-up against real child processes.
#include <OrnUtl.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "FsTestHelpers.h"
#include "TestSupport.h"

namespace {

// Distinct fake handles: the registry only stores them.
HWND Fake(int n) { return (HWND)(UINT_PTR)(0x1000 + 4 * n); }

// Pre-filled with one handle so the check proves GetAllMsgBoxHwnd replaces the vector's contents;
// it returns the pointer it was given.
std::vector<HWND> Registry() {
  std::vector<HWND> v = {Fake(99)};  // replaced, not appended to
  EXPECT_EQ(&v, GetAllMsgBoxHwnd(&v));
  return v;
}

// Removes every fake handle this test registered.
struct RegistryCleaner {
  // Each of Fake(0) to Fake(9) is removed up to four times, since the registry keeps duplicates
  // and one removal takes only the first match. As a destructor it runs even when an assertion
  // ends the test early.
  ~RegistryCleaner() {
    for (int n = 0; n < 10; ++n)
      for (int k = 0; k < 4; ++k) RemoveMsgBoxHwnd(Fake(n));
  }
};

}  // namespace

TEST(MsgBoxRegistryTest, OrderDuplicatesAndRemoval) {
  RegistryCleaner cleaner;
  // Handles registered by other code are captured first, so the expectations are built on top of
  // them.
  std::vector<HWND> before = Registry();
  HWND a = Fake(1), b = Fake(2), c = Fake(3);
  AddMsgBoxHwnd(a);
  AddMsgBoxHwnd(b);
  AddMsgBoxHwnd(nullptr);  // ignored
  // A second add of the same handle is appended, not merged, so the list becomes before plus a, b,
  // a.
  AddMsgBoxHwnd(a);
  std::vector<HWND> expected = before;
  expected.insert(expected.end(), {a, b, a});
  EXPECT_EQ(expected, Registry());
  RemoveMsgBoxHwnd(a);  // the first one only
  expected = before;
  expected.insert(expected.end(), {b, a});
  EXPECT_EQ(expected, Registry());
  RemoveMsgBoxHwnd(c);        // not registered
  RemoveMsgBoxHwnd(nullptr);  // ignored
  EXPECT_EQ(expected, Registry());
  RemoveMsgBoxHwnd(b);
  RemoveMsgBoxHwnd(a);
  EXPECT_EQ(before, Registry());
  // A null output vector gives back null.
  EXPECT_EQ(nullptr, GetAllMsgBoxHwnd(nullptr));
}

// ---------------------------------------------------------------------------------------
// Updater settings

namespace {

// temp\host\<probe>.exe with temp\OrnSysUpdate\ beside host\ (the parent folder of the
// program's folder is temp).
struct UpdaterTree {
  orntest::TempDir dir;
  std::wstring probe;
  // The probe is copied into host so that its parent folder is the temporary one, where
  // OrnSysUpdate lies. The updater program and the settings file are written only when asked for.
  UpdaterTree(bool withExe, const char* ini) {
    ::CreateDirectoryW((dir.path() + L"host").c_str(), nullptr);
    ::CreateDirectoryW((dir.path() + L"OrnSysUpdate").c_str(), nullptr);
    if (withExe) dir.File(L"OrnSysUpdate\\OrnSysUpdate.exe", "MZ");
    if (ini) dir.File(L"OrnSysUpdate\\OrnSysUpdate.ini", ini);
    probe = dir.path() + L"host\\probe.exe";
    ::CopyFileW((orntest::ExeFolder() + L"orn_probe.exe").c_str(), probe.c_str(), FALSE);
  }
  std::map<std::string, std::string> Run() {
    orntest::ChildProcess child;
    std::wstring dlls = orntest::ExeFolder();
    // The trailing backslash is dropped before the folder goes onto the child's PATH.
    dlls.pop_back();
    // An empty map means the probe never ran; the tests check for that.
    if (!child.Start(probe, L"update", dlls)) return {};
    return child.ReadAll();
  }
  // Returns the UTF-8 of a path in the tree, the form the probe prints.
  std::string Path(const wchar_t* rel) { return orntest::Utf8(dir.path() + rel); }
};

// A null argument leaves its key out of the file; every line ends in CRLF.
std::string Ini(const char* detect, const char* remind, const char* name = "Viewer",
                const char* ver = "2.1") {
  std::string s = "[CurrentAppInfo]\r\n";
  if (name) s += std::string("AppName=") + name + "\r\n";
  if (ver) s += std::string("AppVer=") + ver + "\r\n";
  s += "[AppSetting]\r\n";
  if (detect) s += std::string("DetectInterval=") + detect + "\r\n";
  if (remind) s += std::string("RemindInterval=") + remind + "\r\n";
  return s;
}

}  // namespace

TEST(UpdateInfoTest, IntervalsAreValidatedInPairs) {
  struct Case {
    const char* name;
    const char* detect;  // null: key absent
    const char* remind;
    int detectMs, remindMs;
  };
  // Intervals are given in minutes and reported in milliseconds: 30 becomes 1800000 and 5 becomes
  // 300000. Out-of-range values fall back to the pair 30 and 5. In 10 and 20 both are in range but
  // remind exceeds detect, so it is capped at 10 minutes, 600000 each.
  const Case cases[] = {
      {"both out of range", "3", "40", 1800000, 300000},
      {"remind capped by detect", "10", "20", 600000, 600000},
      {"keys absent", nullptr, nullptr, 1800000, 300000},
      {"upper limits", "360", "30", 21600000, 1800000},
      {"just past the limits", "361", "1", 1800000, 300000},
      {"lower limits", "5", "2", 300000, 120000},
      {"negative counts as too large", "-1", "-1", 1800000, 300000},
      {"remind above a small detect", "5", "6", 300000, 300000},
  };
  for (const Case& c : cases) {
    std::string ini = Ini(c.detect, c.remind);
    UpdaterTree tree(true, ini.c_str());
    auto r = tree.Run();
    ASSERT_FALSE(r.empty()) << c.name << ": the probe did not run";
    EXPECT_EQ("1", r["result"]) << c.name;
    EXPECT_EQ(std::to_string(c.detectMs), r["detect"]) << c.name;
    EXPECT_EQ(std::to_string(c.remindMs), r["remind"]) << c.name;
    // The application name comes back upper-cased: Viewer gives VIEWER.
    EXPECT_EQ("VIEWER", r["name"]) << c.name;
    EXPECT_EQ("2.1", r["ver"]) << c.name;
    EXPECT_EQ(tree.Path(L"OrnSysUpdate\\OrnSysUpdate.exe"), r["updater"]) << c.name;
    EXPECT_EQ(tree.Path(L"OrnSysUpdate\\OrnSysUpdate.ini"), r["ini"]) << c.name;
  }
}

TEST(UpdateInfoTest, FailuresKeepTheIntervalsAndFillThePaths) {
  struct Case {
    const char* name;
    bool withExe;
    std::string ini;  // empty: no file
    std::string appName;  // what strAppName holds afterwards
  };
  // Every failure reports result 0 with both intervals at -7 and both paths filled. The name is
  // upper-cased before the version is read, so only the last case keeps one.
  const Case cases[] = {
      {"no updater program", false, Ini("10", "5"), ""},
      {"no settings file", true, "", ""},
      {"no application name", true, Ini("10", "5", nullptr), ""},
      {"no version: the name is already upper-cased", true, Ini("10", "5", "viewer", nullptr), "VIEWER"},
  };
  for (const Case& c : cases) {
    UpdaterTree tree(c.withExe, c.ini.empty() ? nullptr : c.ini.c_str());
    auto r = tree.Run();
    ASSERT_FALSE(r.empty()) << c.name << ": the probe did not run";
    EXPECT_EQ("0", r["result"]) << c.name;
    EXPECT_EQ("-7", r["detect"]) << c.name;
    EXPECT_EQ("-7", r["remind"]) << c.name;
    EXPECT_EQ(c.appName, r["name"]) << c.name;
    EXPECT_EQ(tree.Path(L"OrnSysUpdate\\OrnSysUpdate.exe"), r["updater"]) << c.name;
    EXPECT_EQ(tree.Path(L"OrnSysUpdate\\OrnSysUpdate.ini"), r["ini"]) << c.name;
  }
}

TEST(UpdateInfoTest, ThisProgramHasNoUpdaterBesideIt) {
  UpdateInfo info;
  info.nDetectInterval = 1;
  info.nRemindInterval = 2;
  CString parent;
  GetParentFolderPath(parent);
  // Skipped when an updater folder really sits beside this program, since the call could then
  // succeed.
  if (orntest::PathExists(std::wstring(parent) + L"\\OrnSysUpdate")) GTEST_SKIP() << "an updater folder exists";
  // On failure the preset 1 is kept, and the settings path is still built from the parent folder.
  EXPECT_EQ(0, GetUpdateInfo(info));
  EXPECT_EQ(1, info.nDetectInterval);
  EXPECT_TRUE(info.strIniPath == parent + L"\\OrnSysUpdate\\OrnSysUpdate.ini");
}

// ---------------------------------------------------------------------------------------
// Process and window look-up

namespace {

// A copy of the probe under a name no other process has, started with a command.
struct NamedProbe {
  orntest::TempDir dir;
  std::wstring name;
  orntest::ChildProcess child;
  std::string ready;
  explicit NamedProbe(const wchar_t* command) {
    wchar_t buf[64];
    static int s_n = 0;
    // The process id and a counter make a name no other process uses, so a look-up by name can
    // find only this probe.
    swprintf(buf, 64, L"orn_probe_%lu_%d.exe", ::GetCurrentProcessId(), ++s_n);
    name = buf;
    std::wstring path = dir.path() + name;
    std::wstring dlls = orntest::ExeFolder();
    dlls.pop_back();
    if (::CopyFileW((orntest::ExeFolder() + L"orn_probe.exe").c_str(), path.c_str(), FALSE) &&
        child.Start(path, command, dlls))
      ready = child.ReadLine();
  }
  // Wait closes the probe's input and then waits for it to end.
  ~NamedProbe() { child.Wait(); }
};

std::wstring Upper(std::wstring s) {
  for (wchar_t& c : s) c = (wchar_t)towupper(c);
  return s;
}

}  // namespace

TEST(ProcessLookupTest, FindsARunningProcessByItsExactName) {
  NamedProbe probe(L"wait");
  ASSERT_EQ("ready", probe.ready);
  struct Case {
    const char* name;
    std::wstring exe;
    int expected;  // 1: the probe's id, -1: none
  };
  const Case cases[] = {
      {"exact name", probe.name, 1},
      {"differs only in letter case", Upper(probe.name), -1},
      {"without extension", probe.name.substr(0, probe.name.size() - 4), -1},
      {"with a folder", L"C:\\" + probe.name, -1},
      {"no such program", L"no_such_program_here.exe", -1},
      {"empty", L"", -1},
  };
  for (const Case& c : cases) {
    // Only the exact file name finds the process: same letter case, extension included, no folder.
    // Every other form gives -1.
    int pid = GetVOZProcessID(CString(c.exe.c_str()));
    if (c.expected == 1)
      EXPECT_EQ((int)probe.child.Pid(), pid) << c.name;
    else
      EXPECT_EQ(-1, pid) << c.name;
  }
  probe.child.Wait();
  // Once the child has exited, its name finds nothing.
  EXPECT_EQ(-1, GetVOZProcessID(CString(probe.name.c_str()))) << "the process has ended";
}

TEST(ProcessLookupTest, TopWindowOfAProcess) {
  struct Case {
    const char* name;
    const wchar_t* command;
    bool expectWindow;
  };
  const Case cases[] = {
      {"visible top-level window", L"window", true},
      {"only a hidden window", L"hidden", false},
      {"no window at all", L"wait", false},
  };
  for (const Case& c : cases) {
    NamedProbe probe(c.command);
    // The ready line must begin with ready; for the window command it goes on with the window
    // handle.
    ASSERT_EQ(0u, probe.ready.find("ready")) << c.name << ": " << probe.ready;
    DWORD pid = probe.child.Pid();
    HWND found = GetTopWindowByProcessID(pid);
    if (c.expectWindow) {
      // substr(6) skips the word ready and its space, and the rest is read as a decimal number.
      HWND reported = (HWND)(UINT_PTR)std::stoul(probe.ready.substr(6));
      EXPECT_EQ(reported, found) << c.name;
    } else {
      EXPECT_EQ(nullptr, found) << c.name;
    }
  }
  // A process id that cannot exist gives no window.
  EXPECT_EQ(nullptr, GetTopWindowByProcessID(0xFFFFFFF0)) << "no such process";
}
