/*
 * Keeps a tree of keys and their values in an SQLite database and answers each operation with a
 * Win32 error code. An operation opens a Transaction, confirms that the key's row still exists,
 * walks any path with Find and runs its SQL through Statement objects. Operations that change
 * something finish with Commit; a return before that point, which includes every read, lets the
 * Transaction's destructor roll back, so a half-done change is never kept. Open prepares the
 * connection and the schema before handing out a store. The connection belongs to the process that
 * opened it.
 */
#include "platform/registry/RegistryStore.h"

#include <algorithm>
#include <cstring>

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/system/CaseFold.h"
#include "platform/system/CodePage.h"
#include "platform/system/FileTime.h"
#include "platform/system/LastError.h"
#include "platform/system/UserFolders.h"

namespace win {

// Schema (user_version 1):
//   keys(id, parent, name, folded, written)
//     id       INTEGER PRIMARY KEY AUTOINCREMENT: never reused, so a handle kept on a deleted key
//              cannot reach a newer key; 1 is HKEY_CURRENT_USER and 2 HKEY_LOCAL_MACHINE, both
//              with parent 0.
//     name     the key's name as first created (UTF-8); folded is its upper-case fold, unique
//              among the children of one parent, and used for every lookup.
//     written  last write time in FILETIME ticks (the key's values or its list of subkeys).
//   vals(seq, key, name, folded, type, data)
//     seq      INTEGER PRIMARY KEY AUTOINCREMENT: the order in which values were first set.
//     key      the owning key's id; (key, folded) is unique; name "" is the key's default value.
//     type     REG_SZ, REG_DWORD, ... as given; data is the value's bytes as stored by the wide
//              calls (strings as UTF-16LE), a zero-length blob for no data.
// The database runs in WAL mode with full syncs; every call is one transaction, writes take the
// write lock up front (BEGIN IMMEDIATE) and wait out other writers through the busy timeout.

namespace {

// How long SQLite keeps retrying on a lock held by another connection. After that the statement
// fails, and the caller sees ERROR_REGISTRY_IO_FAILED.
constexpr int kBusyTimeoutMs = 10000;

// Runs at each open, so each statement has to leave an existing database intact: tables are
// created only if absent, and the two root rows are ignored if present. Inserting ids 1 and 2
// explicitly makes the first ordinary key get id 3.
const char* const kSchema = R"sql(
CREATE TABLE IF NOT EXISTS keys (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  parent INTEGER NOT NULL,
  name TEXT NOT NULL,
  folded TEXT NOT NULL,
  written INTEGER NOT NULL,
  UNIQUE (parent, folded));
CREATE TABLE IF NOT EXISTS vals (
  seq INTEGER PRIMARY KEY AUTOINCREMENT,
  key INTEGER NOT NULL,
  name TEXT NOT NULL,
  folded TEXT NOT NULL,
  type INTEGER NOT NULL,
  data BLOB NOT NULL,
  UNIQUE (key, folded));
INSERT OR IGNORE INTO keys (id, parent, name, folded, written)
  VALUES (1, 0, 'HKEY_CURRENT_USER', 'HKEY_CURRENT_USER', 0),
         (2, 0, 'HKEY_LOCAL_MACHINE', 'HKEY_LOCAL_MACHINE', 0);
PRAGMA user_version = 1;
)sql";

// Uses the wall clock, so times can run backwards when the system clock is set back.
std::int64_t Now() {
  struct timespec now {};
  clock_gettime(CLOCK_REALTIME, &now);
  return TicksFromUnixTime(now);
}

// Lengths are reported in UTF-16 units, not in stored bytes: "é" is 2 bytes in UTF-8 but counts as
// 1.
DWORD Utf16Length(const std::string& utf8) { return static_cast<DWORD>(Utf8ToWide(utf8).size()); }

}  // namespace

// Owns one prepared statement. Errors stick: once preparing or binding fails, later binds and
// steps do nothing, so a whole chain of calls can be checked once at its end.
class RegistryStore::Statement {
 public:
  Statement(sqlite3* db, const char* sql) { m_ok = sqlite3_prepare_v2(db, sql, -1, &m_stmt, nullptr) == SQLITE_OK; }
  // Also runs after a failed prepare, when the pointer is null and finalizing does nothing.
  ~Statement() { sqlite3_finalize(m_stmt); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  // Parameters are numbered from 1, whereas the result columns read below are numbered from 0.
  Statement& Bind(int index, std::int64_t value) {
    m_ok = m_ok && sqlite3_bind_int64(m_stmt, index, value) == SQLITE_OK;
    return *this;
  }
  // SQLITE_TRANSIENT makes SQLite copy the text. Callers pass temporaries, such as the result of
  // FoldCaseUtf8, that are gone before Step runs.
  Statement& Bind(int index, const std::string& text) {
    m_ok = m_ok &&
           sqlite3_bind_text(m_stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT) == SQLITE_OK;
    return *this;
  }
  // The data column is declared NOT NULL, so binding NULL for an empty value would make the insert
  // fail.
  Statement& BindBlob(int index, const BYTE* data, std::size_t size) {
    // A null pointer would bind NULL rather than an empty blob.
    const int rc = size == 0 ? sqlite3_bind_zeroblob(m_stmt, index, 0)
                             : sqlite3_bind_blob64(m_stmt, index, data, size, SQLITE_TRANSIENT);
    m_ok = m_ok && rc == SQLITE_OK;
    return *this;
  }

  // True while a row is available; Failed() tells an error from the end.
  bool Step() {
    if (!m_ok) return false;
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW) return true;
    // SQLITE_DONE leaves m_ok set, which is how Failed() separates "no more rows" from an error.
    if (rc != SQLITE_DONE) m_ok = false;
    return false;
  }
  // For statements that return no rows. The result of Step is ignored because it is false on
  // success too; m_ok holds the real outcome.
  bool Run() {
    Step();
    return m_ok;
  }
  bool Failed() const { return !m_ok; }

  // The column readers are meaningful only after Step has returned true, and they refer to the row
  // it stopped at.
  std::int64_t Int(int column) const { return sqlite3_column_int64(m_stmt, column); }
  std::string Text(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, column));
    // The length is taken from SQLite instead of searching for a NUL, and it is asked for after
    // the text so that it counts the UTF-8 form.
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(m_stmt, column))) : std::string();
  }
  std::vector<BYTE> Blob(int column) const {
    const auto* data = static_cast<const BYTE*>(sqlite3_column_blob(m_stmt, column));
    const auto size = static_cast<std::size_t>(sqlite3_column_bytes(m_stmt, column));
    // SQLite returns a null pointer for a zero-length blob, which becomes an empty vector.
    return data ? std::vector<BYTE>(data, data + size) : std::vector<BYTE>();
  }

 private:
  sqlite3_stmt* m_stmt = nullptr;
  bool m_ok = false;
};

// Rolls back on destruction unless Commit succeeded, so an early return needs no cleanup.
// Operations declare it before their statements, which are therefore finalized before the rollback
// runs.
class RegistryStore::Transaction {
 public:
  Transaction(sqlite3* db, bool write) : m_db(db) {
    // A transaction that begins as a reader and writes later can be refused at once, without the
    // busy timeout, if another connection has written meanwhile. Taking the write lock at the
    // start avoids that.
    m_open = sqlite3_exec(db, write ? "BEGIN IMMEDIATE" : "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK;
  }
  ~Transaction() {
    if (m_open) sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
  }
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;

  bool Open() const { return m_open; }
  // The answer of a call that changed something: its own error, or an I/O failure to commit.
  DWORD Commit(DWORD result) {
    // An error passes through with the transaction still open, leaving the destructor to undo the
    // work.
    if (result != ERROR_SUCCESS) return result;
    const bool committed = sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    // Cleared only on success, so a failed COMMIT is still followed by a rollback.
    if (committed) m_open = false;
    return committed ? ERROR_SUCCESS : ERROR_REGISTRY_IO_FAILED;
  }

 private:
  sqlite3* m_db;
  bool m_open;
};

std::unique_ptr<RegistryStore> RegistryStore::Open(const std::string& path, DWORD& error) {
  // Set to failure in advance, so that each early return below reports it; only the last step
  // turns it into success.
  error = ERROR_REGISTRY_IO_FAILED;
  const auto slash = path.rfind('/');
  // For "/home/u/reg.db" the last slash is at 7 and the folder "/home/u" is made. A bare file
  // name, or a file directly under "/", needs no folder.
  if (slash != std::string::npos && slash > 0 && !MakeFolders(path.substr(0, slash))) return nullptr;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX, nullptr) !=
      SQLITE_OK) {
    // SQLite usually supplies a connection object even when opening fails, and it must still be
    // closed.
    sqlite3_close(db);
    return nullptr;
  }
  // From here on the store owns the connection, so the returns below close it through the
  // destructor.
  auto store = std::make_unique<RegistryStore>(OpenTag{}, db, path);
  // Private to the user; SQLite gives its WAL files the same mode.
  chmod(path.c_str(), 0600);
  // Set before the first statement, so that the journal switch and the schema setup also wait for
  // other processes.
  sqlite3_busy_timeout(db, kBusyTimeoutMs);
  // Has to precede the transaction: SQLite cannot switch to WAL mode inside one.
  if (sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL", nullptr, nullptr, nullptr) != SQLITE_OK)
    return nullptr;
  // Declared after the store, so on a failure it rolls back before the connection is closed. The
  // write lock keeps two processes that start together from setting up the schema at the same
  // time.
  Transaction transaction(db, true);
  if (!transaction.Open() || sqlite3_exec(db, kSchema, nullptr, nullptr, nullptr) != SQLITE_OK) return nullptr;
  if (transaction.Commit(ERROR_SUCCESS) != ERROR_SUCCESS) return nullptr;
  error = ERROR_SUCCESS;
  return store;
}

// Records the process id, against which later calls detect that they run in a forked child.
RegistryStore::RegistryStore(OpenTag, sqlite3* db, std::string path)
    : m_db(db), m_path(std::move(path)), m_owner(getpid()) {}

RegistryStore::~RegistryStore() {
  // A forked child leaves the inherited connection alone, since SQLite does not allow it to be
  // used, or even closed, there.
  if (OwnedByThisProcess()) sqlite3_close(m_db);
}

bool RegistryStore::OwnedByThisProcess() const { return m_owner == getpid(); }

// To be called inside the operation's transaction; otherwise the key could vanish between this
// check and the statements that rely on it.
bool RegistryStore::KeyExists(KeyId key) {
  Statement query(m_db, "SELECT 1 FROM keys WHERE id = ?");
  return query.Bind(1, key).Step();
}

// Stamps a key whose values or list of subkeys changed. It belongs in the same write transaction
// as the change, so that both are kept or neither is.
bool RegistryStore::Touch(KeyId key) {
  return Statement(m_db, "UPDATE keys SET written = ? WHERE id = ?").Bind(1, Now()).Bind(2, key).Run();
}

// Walks down from key one component at a time and stops at the first missing one, which is not an
// error. For A\B\C where only A exists, found is 1 and result is A's id. Callers must compare
// found with the path's size. An empty path gives found 0 and key itself.
DWORD RegistryStore::Find(KeyId key, const std::vector<std::string>& path, KeyId& result, std::size_t& found) {
  result = key;
  for (found = 0; found < path.size(); ++found) {
    Statement query(m_db, "SELECT id FROM keys WHERE parent = ? AND folded = ?");
    query.Bind(1, result).Bind(2, FoldCaseUtf8(path[found]));
    if (!query.Step()) return query.Failed() ? ERROR_REGISTRY_IO_FAILED : ERROR_SUCCESS;
    result = query.Int(0);
  }
  return ERROR_SUCCESS;
}

DWORD RegistryStore::OpenKey(KeyId key, const std::vector<std::string>& path, KeyId& result) {
  Transaction transaction(m_db, false);
  if (!transaction.Open()) return ERROR_REGISTRY_IO_FAILED;
  // Needed because Find reads no row for an empty path and would accept the id of a deleted key.
  if (!KeyExists(key)) return ERROR_KEY_DELETED;
  std::size_t found = 0;
  if (const DWORD error = Find(key, path, result, found)) return error;
  return found == path.size() ? ERROR_SUCCESS : ERROR_FILE_NOT_FOUND;
}

DWORD RegistryStore::CreateKey(KeyId key, const std::vector<std::string>& path, bool mayCreate, KeyId& result,
                               bool& created) {
  created = false;
  Transaction transaction(m_db, true);
  if (!transaction.Open()) return ERROR_REGISTRY_IO_FAILED;
  if (!KeyExists(key)) return ERROR_KEY_DELETED;
  std::size_t found = 0;
  if (const DWORD error = Find(key, path, result, found)) return error;
  // Nothing was written, so there is nothing to commit; the rollback merely releases the write
  // lock.
  if (found == path.size()) return ERROR_SUCCESS;
  if (!mayCreate) return ERROR_ACCESS_DENIED;
  // At this point result is the deepest existing key, the only old one whose list of subkeys
  // changes. It must be stamped before the loop moves result on to the new keys.
  if (!Touch(result)) return ERROR_REGISTRY_IO_FAILED;
  // Continues at the component where Find stopped, each new key becoming the parent of the next.
  // With A present in A\B\C, B is inserted under A and C under B, all in one transaction.
  for (; found < path.size(); ++found) {
    Statement insert(m_db, "INSERT INTO keys (parent, name, folded, written) VALUES (?, ?, ?, ?)");
    insert.Bind(1, result).Bind(2, path[found]).Bind(3, FoldCaseUtf8(path[found])).Bind(4, Now());
    if (!insert.Run()) return ERROR_REGISTRY_IO_FAILED;
    // The id column is the table's rowid, so this is the id of the key just inserted.
    result = sqlite3_last_insert_rowid(m_db);
  }
  created = true;
  return transaction.Commit(ERROR_SUCCESS);
}

DWORD RegistryStore::DeleteKey(KeyId key, const std::vector<std::string>& path) {
  Transaction transaction(m_db, true);
  if (!transaction.Open()) return ERROR_REGISTRY_IO_FAILED;
  if (!KeyExists(key)) return ERROR_KEY_DELETED;
  KeyId target = 0;
  std::size_t found = 0;
  if (const DWORD error = Find(key, path, target, found)) return error;
  if (found != path.size()) return ERROR_FILE_NOT_FOUND;
  // Both uses of ?1 take the single bound value, so one query returns the parent and the number of
  // direct subkeys.
  Statement parent(m_db, "SELECT parent, (SELECT count(*) FROM keys WHERE parent = ?1) FROM keys WHERE id = ?1");
  if (!parent.Bind(1, target).Step()) return ERROR_REGISTRY_IO_FAILED;
  // Only the roots have parent 0, so this protects them as well as keys that still have subkeys.
  if (parent.Int(0) == 0 || parent.Int(1) > 0) return ERROR_ACCESS_DENIED;
  const KeyId parentId = parent.Int(0);
  // The schema has no foreign keys, so the values must be deleted explicitly or they would stay
  // behind without an owner. A failure in any of the three steps undoes them all.
  if (!Statement(m_db, "DELETE FROM vals WHERE key = ?").Bind(1, target).Run() ||
      !Statement(m_db, "DELETE FROM keys WHERE id = ?").Bind(1, target).Run() || !Touch(parentId))
    return ERROR_REGISTRY_IO_FAILED;
  return transaction.Commit(ERROR_SUCCESS);
}

DWORD RegistryStore::QueryValue(KeyId key, const std::string& name, Value& value) {
  Transaction transaction(m_db, false);
  if (!transaction.Open()) return ERROR_REGISTRY_IO_FAILED;
  if (!KeyExists(key)) return ERROR_KEY_DELETED;
  Statement query(m_db, "SELECT name, type, data FROM vals WHERE key = ? AND folded = ?");
  if (!query.Bind(1, key).Bind(2, FoldCaseUtf8(name)).Step())
    return query.Failed() ? ERROR_REGISTRY_IO_FAILED : ERROR_FILE_NOT_FOUND;
  // The name returned is the stored spelling, which may differ in case from the one asked for.
  value = Value{query.Text(0), static_cast<DWORD>(query.Int(1)), query.Blob(2)};
  return ERROR_SUCCESS;
}

DWORD RegistryStore::SetValue(KeyId key, const std::string& name, DWORD type, const BYTE* data, std::size_t size) {
  Transaction transaction(m_db, true);
  if (!transaction.Open()) return ERROR_REGISTRY_IO_FAILED;
  if (!KeyExists(key)) return ERROR_KEY_DELETED;
  // A value set again under another spelling keeps its first name and its place.
  Statement upsert(m_db,
                   "INSERT INTO vals (key, name, folded, type, data) VALUES (?, ?, ?, ?, ?) "
                   "ON CONFLICT (key, folded) DO UPDATE SET type = excluded.type, data = excluded.data");
  // The folded name decides whether a row is inserted or updated: setting "path" after "Path"
  // changes the type and data of the existing row.
  upsert.Bind(1, key).Bind(2, name).Bind(3, FoldCaseUtf8(name)).Bind(4, type).BindBlob(5, data, size);
  if (!upsert.Run() || !Touch(key)) return ERROR_REGISTRY_IO_FAILED;
  return transaction.Commit(ERROR_SUCCESS);
}

DWORD RegistryStore::DeleteValue(KeyId key, const std::string& name) {
  Transaction transaction(m_db, true);
  if (!transaction.Open()) return ERROR_REGISTRY_IO_FAILED;
  if (!KeyExists(key)) return ERROR_KEY_DELETED;
  if (!Statement(m_db, "DELETE FROM vals WHERE key = ? AND folded = ?").Bind(1, key).Bind(2, FoldCaseUtf8(name)).Run())
    return ERROR_REGISTRY_IO_FAILED;
  // Must be read before Touch, whose UPDATE would replace the count. Zero rows means there was no
  // such value, and the key's write time stays unchanged.
  if (sqlite3_changes(m_db) == 0) return ERROR_FILE_NOT_FOUND;
  if (!Touch(key)) return ERROR_REGISTRY_IO_FAILED;
  return transaction.Commit(ERROR_SUCCESS);
}

DWORD RegistryStore::EnumKey(KeyId key, DWORD index, SubKey& subKey) {
  Transaction transaction(m_db, false);
  if (!transaction.Open()) return ERROR_REGISTRY_IO_FAILED;
  if (!KeyExists(key)) return ERROR_KEY_DELETED;
  // The index is a position in the current order, not a lasting id. After the subkey at 0 is
  // deleted, the former 1 becomes 0, so adding or removing keys during an enumeration shifts what
  // later indexes return.
  Statement query(m_db, "SELECT name, written FROM keys WHERE parent = ? ORDER BY folded LIMIT 1 OFFSET ?");
  if (!query.Bind(1, key).Bind(2, index).Step()) return query.Failed() ? ERROR_REGISTRY_IO_FAILED : ERROR_NO_MORE_ITEMS;
  subKey = SubKey{query.Text(0), query.Int(1)};
  return ERROR_SUCCESS;
}

DWORD RegistryStore::EnumValue(KeyId key, DWORD index, Value& value) {
  Transaction transaction(m_db, false);
  if (!transaction.Open()) return ERROR_REGISTRY_IO_FAILED;
  if (!KeyExists(key)) return ERROR_KEY_DELETED;
  // Values come in the order they were first set; setting one again keeps its seq and so its
  // position.
  Statement query(m_db, "SELECT name, type, data FROM vals WHERE key = ? ORDER BY seq LIMIT 1 OFFSET ?");
  if (!query.Bind(1, key).Bind(2, index).Step()) return query.Failed() ? ERROR_REGISTRY_IO_FAILED : ERROR_NO_MORE_ITEMS;
  value = Value{query.Text(0), static_cast<DWORD>(query.Int(1)), query.Blob(2)};
  return ERROR_SUCCESS;
}

DWORD RegistryStore::QueryInfo(KeyId key, KeyInfo& info) {
  Transaction transaction(m_db, false);
  if (!transaction.Open()) return ERROR_REGISTRY_IO_FAILED;
  Statement self(m_db, "SELECT written FROM keys WHERE id = ?");
  // Reads the write time and checks for existence in one query, so KeyExists is not needed here.
  if (!self.Bind(1, key).Step()) return self.Failed() ? ERROR_REGISTRY_IO_FAILED : ERROR_KEY_DELETED;
  info = KeyInfo{};
  info.writtenTicks = self.Int(0);
  // The names are read out because their UTF-16 lengths have to be computed here. The surrounding
  // transaction makes both scans and the write time describe the same state of the database.
  Statement keys(m_db, "SELECT name FROM keys WHERE parent = ?");
  for (keys.Bind(1, key); keys.Step();) {
    ++info.subKeys;
    info.maxSubKeyName = std::max(info.maxSubKeyName, Utf16Length(keys.Text(0)));
  }
  // For a blob, length() counts bytes, so the data itself need not be loaded.
  Statement values(m_db, "SELECT name, length(data) FROM vals WHERE key = ?");
  for (values.Bind(1, key); values.Step();) {
    ++info.values;
    info.maxValueName = std::max(info.maxValueName, Utf16Length(values.Text(0)));
    info.maxValueData = std::max(info.maxValueData, static_cast<DWORD>(values.Int(1)));
  }
  // An error ends the loops just as the last row does, so it shows only here; without this check
  // partial totals would pass as complete.
  return keys.Failed() || values.Failed() ? ERROR_REGISTRY_IO_FAILED : ERROR_SUCCESS;
}

}  // namespace win
