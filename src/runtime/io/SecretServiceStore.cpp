#include "runtime/io/SecretServiceStore.h"

#include <gio/gio.h>
#include <libsecret/secret.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "runtime/core/Log.h"

namespace rt {

namespace {

const SecretSchema* schema() {
  static const SecretSchema s = {"kxfilm.Credential",
                                 SECRET_SCHEMA_NONE,
                                 {{"key", SECRET_SCHEMA_ATTRIBUTE_STRING}, {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}}};
  return &s;
}

// One asynchronous libsecret call, run on a private main context until it finishes or the
// deadline passes. The state lives on the heap: a call that outlives its deadline is left
// with its state (freed should its callback ever run) rather than freed under it.
struct Call {
  GMainContext* context = g_main_context_new();
  GCancellable* cancel = g_cancellable_new();
  bool finished = false;
  bool abandoned = false;
  gboolean ok = FALSE;
  gchar* password = nullptr;
  GError* error = nullptr;
  ~Call() {
    if (password) secret_password_free(password);
    if (error) g_error_free(error);
    g_object_unref(cancel);
    g_main_context_unref(context);
  }
};

gboolean onDeadline(gpointer data) {
  *static_cast<bool*>(data) = true;
  return G_SOURCE_REMOVE;
}

// Runs `begin` (which starts the call with the context pushed) and waits for it. Returns the
// call when it finished in time; else null (the call is cancelled and left to free itself).
template <class Begin>
Call* run(int timeoutMs, Begin begin) {
  auto* call = new Call;
  g_main_context_push_thread_default(call->context);
  begin(call);
  bool late = false;
  GSource* timer = g_timeout_source_new(guint(timeoutMs > 0 ? timeoutMs : 1));
  g_source_set_callback(timer, onDeadline, &late, nullptr);
  g_source_attach(timer, call->context);
  while (!call->finished && !late) g_main_context_iteration(call->context, TRUE);
  g_source_destroy(timer);
  g_source_unref(timer);
  if (!call->finished) {
    g_cancellable_cancel(call->cancel);
    // Give the cancellation a moment to come back, then leave the call to itself.
    for (int i = 0; i < 10 && !call->finished; ++i) g_main_context_iteration(call->context, FALSE);
  }
  g_main_context_pop_thread_default(call->context);
  if (!call->finished) {
    call->abandoned = true;
    logLine("credentials: the Secret Service did not answer in time");
    return nullptr;
  }
  return call;
}

template <auto Finish>
void done(GObject*, GAsyncResult* result, gpointer data) {
  auto* call = static_cast<Call*>(data);
  Finish(call, result);
  call->finished = true;
  if (call->abandoned) delete call;
}

void finishStore(Call* c, GAsyncResult* r) { c->ok = secret_password_store_finish(r, &c->error); }
void finishLookup(Call* c, GAsyncResult* r) {
  c->password = secret_password_lookup_finish(r, &c->error);
  c->ok = c->error == nullptr;
}
void finishClear(Call* c, GAsyncResult* r) {
  secret_password_clear_finish(r, &c->error);
  c->ok = c->error == nullptr;  // nothing to clear is fine
}

bool report(std::unique_ptr<Call>& call, const char* what) {
  if (!call) return false;
  if (call->error) {
    logLine(std::string("credentials: Secret Service ") + what + " failed: " + call->error->message);
    return false;
  }
  return call->ok;
}

std::string sessionBusAddress() {
  if (const char* a = std::getenv("DBUS_SESSION_BUS_ADDRESS"); a && *a) return a;
  if (const char* dir = std::getenv("XDG_RUNTIME_DIR"); dir && *dir) {
    std::filesystem::path bus = std::filesystem::path(dir) / "bus";
    std::error_code ec;
    if (std::filesystem::is_socket(bus, ec)) return "unix:path=" + bus.string();
  }
  return {};
}

}  // namespace

bool SecretServiceStore::available(int timeoutMs) {
  // Only a bus that is already there: glib would otherwise try to launch one.
  const std::string address = sessionBusAddress();
  if (address.empty()) return false;
  GError* error = nullptr;
  GDBusConnection* bus =
      g_dbus_connection_new_for_address_sync(address.c_str(),
                                             GDBusConnectionFlags(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                                                  G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
                                             nullptr, nullptr, &error);
  if (!bus) {
    if (error) g_error_free(error);
    return false;
  }
  GVariant* reply = g_dbus_connection_call_sync(bus, "org.freedesktop.DBus", "/org/freedesktop/DBus",
                                                "org.freedesktop.DBus", "NameHasOwner",
                                                g_variant_new("(s)", "org.freedesktop.secrets"), G_VARIANT_TYPE("(b)"),
                                                G_DBUS_CALL_FLAGS_NONE, timeoutMs > 0 ? timeoutMs : 1, nullptr, &error);
  bool owned = false;
  if (reply) {
    gboolean b = FALSE;
    g_variant_get(reply, "(b)", &b);
    owned = b;
    g_variant_unref(reply);
  }
  if (error) g_error_free(error);
  g_dbus_connection_close_sync(bus, nullptr, nullptr);
  g_object_unref(bus);
  return owned;
}

bool SecretServiceStore::keyringStore(const std::string& key, const std::string& secret) {
  std::unique_ptr<Call> call(run(timeoutMs_, [&](Call* c) {
    secret_password_store(schema(), SECRET_COLLECTION_DEFAULT, ("kxfilm " + key).c_str(), secret.c_str(), c->cancel,
                          &done<finishStore>, c, "key", key.c_str(), nullptr);
  }));
  return report(call, "store");
}

std::optional<std::string> SecretServiceStore::keyringLoad(const std::string& key) {
  std::unique_ptr<Call> call(run(timeoutMs_, [&](Call* c) {
    secret_password_lookup(schema(), c->cancel, &done<finishLookup>, c, "key", key.c_str(), nullptr);
  }));
  if (!report(call, "lookup") || !call->password) return std::nullopt;
  return std::string(call->password);
}

bool SecretServiceStore::keyringErase(const std::string& key) {
  std::unique_ptr<Call> call(run(timeoutMs_, [&](Call* c) {
    secret_password_clear(schema(), c->cancel, &done<finishClear>, c, "key", key.c_str(), nullptr);
  }));
  return report(call, "clear");
}

bool SecretServiceStore::store(const std::string& key, const std::string& secret) {
  if (keyringStore(key, secret)) {
    if (fallback_) fallback_->erase(key);  // one place only, so an old copy never wins
    return true;
  }
  return fallback_ && fallback_->store(key, secret);
}

std::optional<std::string> SecretServiceStore::load(const std::string& key) {
  if (auto s = keyringLoad(key)) return s;
  return fallback_ ? fallback_->load(key) : std::nullopt;
}

bool SecretServiceStore::erase(const std::string& key) {
  bool ok = keyringErase(key);
  if (fallback_) ok = fallback_->erase(key) && ok;
  return ok;
}

}  // namespace rt
