// Helpers of the utility and file-catalogue tests: real files with given bytes, directory
// links, and child processes of the probe program (orn_probe.exe).
#pragma once
#include <windows.h>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace orntest {

// The folder of the running test program, with its trailing backslash.
inline std::wstring ExeFolder() {
  wchar_t buf[MAX_PATH];
  DWORD n = ::GetModuleFileNameW(nullptr, buf, MAX_PATH);
  std::wstring p(buf, n);
  return p.substr(0, p.rfind(L'\\') + 1);
}

inline bool PathExists(const std::wstring& p) { return ::GetFileAttributesW(p.c_str()) != INVALID_FILE_ATTRIBUTES; }

inline void WriteBytes(const std::wstring& path, const std::vector<BYTE>& bytes) {
  HANDLE h = ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(INVALID_HANDLE_VALUE, h) << "cannot write the test file";
  DWORD written = 0;
  if (!bytes.empty()) ::WriteFile(h, bytes.data(), (DWORD)bytes.size(), &written, nullptr);
  ::CloseHandle(h);
}

// The Unix path of a Windows path when running under Wine, else empty.
inline std::string UnixPath(const std::wstring& path) {
  typedef char*(CDECL * ToUnix)(LPCWSTR);
  ToUnix toUnix = (ToUnix)(void*)::GetProcAddress(::GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name");
  if (!toUnix) return std::string();
  char* p = toUnix(path.c_str());
  if (!p) return std::string();
  std::string r(p);
  ::HeapFree(::GetProcessHeap(), 0, p);
  return r;
}

// Polls cond for up to nMillis (10 s by default): a Unix program started by Wine is not
// waited for by its handle, so its effect is watched for instead.
template <class F>
bool WaitFor(F cond, int nMillis = 10000) {
  for (int i = 0; i < nMillis / 10; ++i) {
    if (cond()) return true;
    ::Sleep(10);
  }
  return cond();
}

// Runs a Unix program (Wine starts ELF binaries through CreateProcess); TRUE when it ran.
inline bool RunUnix(const std::wstring& program, const std::string& args) {
  std::wstring cmd = program + L" " + std::wstring(args.begin(), args.end());
  STARTUPINFOW si = {sizeof(si)};
  PROCESS_INFORMATION pi;
  std::vector<wchar_t> line(cmd.begin(), cmd.end());
  line.push_back(0);
  std::wstring exe = L"Z:" + program;
  for (wchar_t& c : exe)
    if (c == L'/') c = L'\\';
  if (!::CreateProcessW(exe.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi))
    return false;
  ::WaitForSingleObject(pi.hProcess, 10000);
  ::CloseHandle(pi.hThread);
  ::CloseHandle(pi.hProcess);
  return true;
}

inline bool IsDirectoryLink(const std::wstring& p) {
  DWORD a = ::GetFileAttributesW(p.c_str());
  return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY) && (a & FILE_ATTRIBUTE_REPARSE_POINT);
}

// Makes link a directory link to target (both without trailing backslash): a symbolic link
// where the system makes one, else, under Wine, a Unix symbolic link, which Wine reports as
// a directory reparse point. FALSE when neither works.
inline bool MakeDirLink(const std::wstring& link, const std::wstring& target) {
  const DWORD kDirectory = 0x1, kUnprivileged = 0x2;
  if (::CreateSymbolicLinkW(link.c_str(), target.c_str(), kDirectory | kUnprivileged) && IsDirectoryLink(link))
    return true;
  std::string unixTarget = UnixPath(target), unixLink = UnixPath(link);
  if (unixTarget.empty() || unixLink.empty()) return false;
  RunUnix(L"/bin/ln", "-s \"" + unixTarget + "\" \"" + unixLink + "\"");
  return WaitFor([&] { return IsDirectoryLink(link); });
}

// Removes a link made by MakeDirLink. Under Wine the link is a Unix one, removed by a Unix
// program: the system's own removal would remove the target instead when it is empty.
inline void RemoveDirLink(const std::wstring& link) {
  if (!IsDirectoryLink(link)) return;
  std::string unixLink = UnixPath(link);
  if (!unixLink.empty()) {
    if (RunUnix(L"/bin/rm", "-f \"" + unixLink + "\"")) WaitFor([&] { return !IsDirectoryLink(link); });
    return;
  }
  ::RemoveDirectoryW(link.c_str());
}

// Makes a Windows name lead to a folder through the Wine prefix's dosdevices folder: a
// drive letter ("r:") or a share ("unc/server/share", reached as \\server\share\). The
// mapping is a Unix symbolic link, made only where nothing of that name exists, proved to
// lead to the folder by a marker file written there, and removed again on destruction,
// whatever the test did meanwhile. No real drive or share is ever involved.
class DosDeviceMapping {
 public:
  // Tries the candidates in turn (several test programs may map at once) until one is free.
  DosDeviceMapping(const std::wstring& folder, const std::vector<std::pair<std::string, std::wstring>>& candidates)
      : m_folder(folder) {
    wchar_t prefix[MAX_PATH] = {0};
    if (!::GetEnvironmentVariableW(L"WINEPREFIX", prefix, MAX_PATH)) return;
    std::string unixFolder = UnixPath(folder);
    if (unixFolder.empty()) return;
    static LONG s_count = 0;
    m_token = std::to_wstring(::GetCurrentProcessId()) + L"-" + std::to_wstring(::InterlockedIncrement(&s_count));
    m_marker = L"orn-mapping-" + m_token + L".txt";
    WriteBytes(folder + m_marker, std::vector<BYTE>(m_token.begin(), m_token.end()));
    std::wstring wprefix(prefix);
    std::string devices = std::string(wprefix.begin(), wprefix.end()) + "/dosdevices/";
    for (const auto& c : candidates) {
      const std::string& link = c.first;
      size_t slash = link.rfind('/');
      if (slash != std::string::npos) {
        m_madeFolder = devices + link.substr(0, slash);
        RunUnix(L"/bin/mkdir", "-p \"" + m_madeFolder + "\"");
      }
      // ln without -f fails where the name is taken: nobody else's mapping is replaced.
      RunUnix(L"/bin/ln", "-s \"" + unixFolder + "\" \"" + devices + link + "\"");
      m_root = c.second;
      if (WaitFor([&] { return LeadsToFolder(); }, 3000)) {
        m_link = devices + link;
        return;
      }
      m_root.clear();
    }
  }
  ~DosDeviceMapping() {
    if (!m_link.empty()) {  // ours: made by us and proved
      RunUnix(L"/bin/rm", "-f \"" + m_link + "\"");
      WaitFor([&] { return ::GetFileAttributesW(m_root.c_str()) == INVALID_FILE_ATTRIBUTES; }, 3000);
    }
    if (!m_madeFolder.empty()) RunUnix(L"/bin/rmdir", "\"" + m_madeFolder + "\"");  // the share's server
    ::DeleteFileW((m_folder + m_marker).c_str());
  }
  DosDeviceMapping(const DosDeviceMapping&) = delete;
  DosDeviceMapping& operator=(const DosDeviceMapping&) = delete;

  bool Made() const { return !m_link.empty(); }
  const std::wstring& Root() const { return m_root; }  // "R:\" or "\\server\share\"
  // Whether the mapped name still leads to the folder: the marker written there is read
  // back through it.
  bool LeadsToFolder() const {
    if (m_root.empty()) return false;
    HANDLE h = ::CreateFileW((m_root + m_marker).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                             nullptr, OPEN_EXISTING, 0, nullptr);
    if (h == INVALID_HANDLE_VALUE) return false;
    char buf[128] = {0};
    DWORD got = 0;
    ::ReadFile(h, buf, sizeof(buf) - 1, &got, nullptr);
    ::CloseHandle(h);
    return std::string(buf, got) == std::string(m_token.begin(), m_token.end());
  }

 private:
  std::wstring m_folder, m_root, m_marker, m_token;
  std::string m_link;  // the Unix link, once made
  std::string m_madeFolder;  // a server folder made for a share mapping
};

// A drive letter that leads to folder (candidates from Q down to M).
inline std::vector<std::pair<std::string, std::wstring>> DriveCandidates() {
  std::vector<std::pair<std::string, std::wstring>> v;
  DWORD used = ::GetLogicalDrives();
  for (char c = 'q'; c >= 'm'; --c)
    if (!(used & (1u << (c - 'a')))) v.push_back({std::string(1, c) + ":", std::wstring(1, (wchar_t)(c - 'a' + 'A')) + L":\\"});
  return v;
}

// A share \\ornsrvN\share\ that leads to folder.
inline std::vector<std::pair<std::string, std::wstring>> ShareCandidates() {
  std::vector<std::pair<std::string, std::wstring>> v;
  for (int i = 0; i < 6; ++i) {
    std::string server = "ornsrv" + std::to_string(::GetCurrentProcessId() % 1000) + "x" + std::to_string(i);
    v.push_back({"unc/" + server + "/share", L"\\\\" + std::wstring(server.begin(), server.end()) + L"\\share\\"});
  }
  return v;
}

// Runs f on a thread with only about nBytes of its stack left free: the rest of the
// reservation is used up first (the system may not reserve less than a megabyte).
template <class F>
void RunWithStackLeft(size_t nBytes, F f) {
  struct Call {
    size_t nLeft;
    F* f;
    static DWORD WINAPI Run(void* p) {
      Call* c = (Call*)p;
      MEMORY_BASIC_INFORMATION mbi{};
      ::VirtualQuery(&mbi, &mbi, sizeof(mbi));
      const size_t kGuard = 16 * 1024;  // the guard pages at the bottom, and this frame's needs
      size_t nFree = (size_t)((char*)&mbi - (char*)mbi.AllocationBase);
      size_t nBurn = nFree > c->nLeft + kGuard ? nFree - c->nLeft - kGuard : 0;
      volatile char* p2 = (volatile char*)__builtin_alloca(nBurn + 16);  // every page is probed
      p2[0] = 0;
      Invoke(c->f, p2);
      return 0;
    }
    static __attribute__((noinline)) void Invoke(F* f, volatile char* keep) {
      (*f)();
      keep[0] = 1;
    }
  } call{nBytes, &f};
  HANDLE h = ::CreateThread(nullptr, 0, &Call::Run, &call, 0, nullptr);
  ASSERT_NE(nullptr, h);
  ::WaitForSingleObject(h, INFINITE);
  ::CloseHandle(h);
}

// A child process with pipes on its standard input and output; killed at destruction if
// it is still running.
class ChildProcess {
 public:
  ChildProcess() = default;
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;
  ~ChildProcess() {
    CloseInput();
    if (m_pi.hProcess) {
      if (::WaitForSingleObject(m_pi.hProcess, 10000) != WAIT_OBJECT_0) ::TerminateProcess(m_pi.hProcess, 99);
      ::CloseHandle(m_pi.hProcess);
      ::CloseHandle(m_pi.hThread);
    }
    if (m_out) ::CloseHandle(m_out);
  }

  // Starts exe with the arguments; dllFolder is put first on the child's PATH so that a
  // copy of the probe placed elsewhere still finds the libraries.
  bool Start(const std::wstring& exe, const std::wstring& args, const std::wstring& dllFolder) {
    SECURITY_ATTRIBUTES sa = {sizeof(sa), nullptr, TRUE};
    HANDLE inRead, inWrite, outRead, outWrite;
    if (!::CreatePipe(&inRead, &inWrite, &sa, 0)) return false;
    if (!::CreatePipe(&outRead, &outWrite, &sa, 0)) return false;
    ::SetHandleInformation(inWrite, HANDLE_FLAG_INHERIT, 0);
    ::SetHandleInformation(outRead, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOW si = {sizeof(si)};
    si.dwFlags = STARTF_USESTDHANDLES;
    si.hStdInput = inRead;
    si.hStdOutput = outWrite;
    si.hStdError = outWrite;
    std::wstring cmd = L"\"" + exe + L"\" " + args;
    std::vector<wchar_t> line(cmd.begin(), cmd.end());
    line.push_back(0);
    std::vector<wchar_t> env = Environment(dllFolder);
    BOOL ok = ::CreateProcessW(exe.c_str(), line.data(), nullptr, nullptr, TRUE,
                               CREATE_UNICODE_ENVIRONMENT | CREATE_NO_WINDOW, env.data(), nullptr, &si, &m_pi);
    ::CloseHandle(inRead);
    ::CloseHandle(outWrite);
    m_in = inWrite;
    m_out = outRead;
    if (!ok) m_pi = PROCESS_INFORMATION();
    return ok != FALSE;
  }

  DWORD Pid() const { return m_pi.dwProcessId; }

  // The next output line (without line end), waiting up to 20 s for it.
  std::string ReadLine() {
    for (int waited = 0; waited < 2000;) {
      size_t eol = m_buffer.find('\n');
      if (eol != std::string::npos) {
        std::string line = m_buffer.substr(0, eol);
        m_buffer.erase(0, eol + 1);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        return line;
      }
      DWORD avail = 0;
      if (!::PeekNamedPipe(m_out, nullptr, 0, nullptr, &avail, nullptr)) break;  // child gone
      if (avail == 0) {
        ::Sleep(10);
        ++waited;
        continue;
      }
      char chunk[512];
      DWORD got = 0;
      if (!::ReadFile(m_out, chunk, avail < sizeof(chunk) ? avail : sizeof(chunk), &got, nullptr)) break;
      m_buffer.append(chunk, got);
    }
    std::string rest;
    rest.swap(m_buffer);
    return rest;
  }

  // Every "key=value" line until the child ends.
  std::map<std::string, std::string> ReadAll() {
    std::map<std::string, std::string> r;
    for (int i = 0; i < 32; ++i) {
      std::string line = ReadLine();
      if (line.empty()) break;
      size_t eq = line.find('=');
      if (eq != std::string::npos) r[line.substr(0, eq)] = line.substr(eq + 1);
    }
    return r;
  }

  void CloseInput() {
    if (m_in) {
      ::CloseHandle(m_in);
      m_in = nullptr;
    }
  }

  DWORD Wait() {
    CloseInput();
    DWORD code = 0;
    if (m_pi.hProcess && ::WaitForSingleObject(m_pi.hProcess, 20000) == WAIT_OBJECT_0)
      ::GetExitCodeProcess(m_pi.hProcess, &code);
    return code;
  }

 private:
  static std::vector<wchar_t> Environment(const std::wstring& dllFolder) {
    std::vector<wchar_t> env;
    bool hadPath = false;
    wchar_t* block = ::GetEnvironmentStringsW();
    for (const wchar_t* p = block; *p; p += wcslen(p) + 1) {
      std::wstring var(p);
      if (_wcsnicmp(var.c_str(), L"PATH=", 5) == 0) {
        var = L"PATH=" + dllFolder + L";" + var.substr(5);
        hadPath = true;
      }
      env.insert(env.end(), var.begin(), var.end());
      env.push_back(0);
    }
    ::FreeEnvironmentStringsW(block);
    if (!hadPath) {
      std::wstring var = L"PATH=" + dllFolder;
      env.insert(env.end(), var.begin(), var.end());
      env.push_back(0);
    }
    env.push_back(0);
    return env;
  }

  PROCESS_INFORMATION m_pi = {};
  HANDLE m_in = nullptr;
  HANDLE m_out = nullptr;
  std::string m_buffer;
};

// UTF-8 of a wide string, for comparing with the probe's output.
inline std::string Utf8(const std::wstring& s) {
  int n = ::WideCharToMultiByte(CP_UTF8, 0, s.c_str(), (int)s.size(), nullptr, 0, nullptr, nullptr);
  std::string r((size_t)n, '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, s.c_str(), (int)s.size(), &r[0], n, nullptr, nullptr);
  return r;
}

}  // namespace orntest
