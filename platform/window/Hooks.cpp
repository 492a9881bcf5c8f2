#include "platform/window/Hooks.h"

#include <algorithm>
#include <array>
#include <vector>

#include "platform/HandleTable.h"

namespace win {
namespace wm {
namespace {

struct Hook {
  int kind;
  HOOKPROC proc;
  bool removed = false;
};

struct Hooks {
  HandleTable<HHOOK, Hook> table;
  std::vector<HHOOK> chain;  // all kinds, newest first; removed entries are dropped when no hook runs
  int running = 0;
  // The hooks not removed, by kind from WH_MSGFILTER on: every sent message asks whether there are any.
  std::array<int, WH_CALLWNDPROCRET - WH_MSGFILTER + 1> live{};

  int* Live(int kind) {
    return kind >= WH_MSGFILTER && kind <= WH_CALLWNDPROCRET ? &live[static_cast<std::size_t>(kind - WH_MSGFILTER)]
                                                             : nullptr;
  }

  void Purge() {
    if (running > 0) return;
    std::erase_if(chain, [this](HHOOK h) {
      Hook* hook = table.Find(h);
      if (hook && !hook->removed) return false;
      table.Remove(h);
      return true;
    });
  }
};

Hooks& State() {
  static Hooks hooks;
  return hooks;
}

// The first live hook of the same kind after position `from` in the chain.
HHOOK NextLive(int kind, std::size_t from) {
  auto& s = State();
  for (std::size_t i = from; i < s.chain.size(); ++i) {
    Hook* hook = s.table.Find(s.chain[i]);
    if (hook && !hook->removed && hook->kind == kind) return s.chain[i];
  }
  return nullptr;
}

LRESULT Invoke(HHOOK handle, int code, WPARAM wp, LPARAM lp) {
  auto& s = State();
  Hook* hook = s.table.Find(handle);
  if (!hook) return 0;
  const HOOKPROC proc = hook->proc;
  ++s.running;
  const LRESULT result = proc(code, wp, lp);
  --s.running;
  s.Purge();
  return result;
}

HHOOK Install(int kind, HOOKPROC proc) {
  if (!proc || (kind != WH_CBT && kind != WH_GETMESSAGE && kind != WH_CALLWNDPROC && kind != WH_MSGFILTER &&
                kind != WH_KEYBOARD && kind != WH_MOUSE && kind != WH_CALLWNDPROCRET))
    return nullptr;
  auto& s = State();
  const HHOOK handle = s.table.Add(std::make_unique<Hook>(Hook{kind, proc}));
  s.chain.insert(s.chain.begin(), handle);
  ++*s.Live(kind);
  return handle;
}

}  // namespace

bool HasHooks(int kind) {
  const int* live = State().Live(kind);
  return live && *live > 0;
}

LRESULT CallHooks(int kind, int code, WPARAM wp, LPARAM lp) {
  const HHOOK first = NextLive(kind, 0);
  return first ? Invoke(first, code, wp, lp) : 0;
}

}  // namespace wm

HHOOK SetWindowsHookExA(int kind, HOOKPROC proc, HINSTANCE, DWORD) { return wm::Install(kind, proc); }
HHOOK SetWindowsHookExW(int kind, HOOKPROC proc, HINSTANCE, DWORD) { return wm::Install(kind, proc); }

BOOL UnhookWindowsHookEx(HHOOK hook) {
  auto& s = wm::State();
  wm::Hook* entry = s.table.Find(hook);
  if (!entry || entry->removed) return FALSE;
  entry->removed = true;
  --*s.Live(entry->kind);
  s.Purge();
  return TRUE;
}

LRESULT CallNextHookEx(HHOOK hook, int code, WPARAM wp, LPARAM lp) {
  auto& s = wm::State();
  wm::Hook* entry = s.table.Find(hook);
  if (!entry) return 0;
  // Works for a hook that unhooked itself inside its own call: its place in the chain is kept.
  const auto at = std::find(s.chain.begin(), s.chain.end(), hook);
  if (at == s.chain.end()) return 0;
  const HHOOK next = wm::NextLive(entry->kind, static_cast<std::size_t>(at - s.chain.begin()) + 1);
  return next ? wm::Invoke(next, code, wp, lp) : 0;
}

}  // namespace win
