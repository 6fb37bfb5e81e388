// The system keychain (Secret Service) as the program's secret store, through QtKeychain.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "online/views/keychain_secret_store.h"

#include <qt6keychain/keychain.h>

#include <QEventLoop>
#include <QTimer>

#include "support/translation.h"
#include "support/views/qt_text.h"

namespace numvex {

namespace {

// A keychain that does not answer within this time counts as unavailable.
constexpr int JobTimeoutMs = 20000;

// Starts the job and waits for it; the job may finish inside start() already.
QKeychain::Error RunJob(QKeychain::Job& job) {
  // Auto-delete is off because the job lives on the caller's stack. The insecure fallback is off,
  // so a missing keychain gives an error rather than plain-text storage.
  job.setAutoDelete(false);
  job.setInsecureFallback(false);
  // finished covers a job that emits finished synchronously inside start(). Entering the loop then
  // would wait for a quit that already happened.
  bool finished = false;
  QEventLoop loop;
  QObject::connect(&job, &QKeychain::Job::finished, &loop, [&] {
    finished = true;
    loop.quit();
  });
  // After 20 s the timer quits the loop with finished still false, which yields OtherError. The
  // timer is bound to loop, so it dies with it.
  QTimer::singleShot(JobTimeoutMs, &loop, &QEventLoop::quit);
  job.start();
  if (!finished) loop.exec();
  return finished ? job.error() : QKeychain::OtherError;
}

[[noreturn]] void Fail(const QKeychain::Job& job) {
  // An empty error string, as after a timeout, is replaced by the translated "did not answer"
  // message.
  const QString reason =
      job.errorString().isEmpty() ? ToQt(TranslateText("numvex", "хранилище паролей не ответило")) : job.errorString();
  throw TSecretStoreError(FromQt(reason));
}

}  // namespace

TKeychainSecretStore::TKeychainSecretStore(QString service) : FService(std::move(service)) {}

bool TKeychainSecretStore::Available() {
  // The probe runs once per store; later calls return the cached answer, a cached false included.
  if (!FAvailable) {
    QKeychain::ReadPasswordJob probe(FService);
    probe.setKey(QStringLiteral("availability probe"));
    const QKeychain::Error error = RunJob(probe);
    // EntryNotFound still proves the keychain answered, so it counts as available.
    FAvailable = error == QKeychain::NoError || error == QKeychain::EntryNotFound;
  }
  return *FAvailable;
}

std::optional<std::string> TKeychainSecretStore::Read(std::string_view key) {
  QKeychain::ReadPasswordJob job(FService);
  job.setKey(ToQt(key));
  const QKeychain::Error error = RunJob(job);
  // A missing key is not an error: it reads as no secret.
  if (error == QKeychain::EntryNotFound) return std::nullopt;
  if (error != QKeychain::NoError) Fail(job);
  return FromQt(job.textData());
}

void TKeychainSecretStore::Write(std::string_view key, std::string_view secret) {
  QKeychain::WritePasswordJob job(FService);
  job.setKey(ToQt(key));
  job.setTextData(ToQt(secret));
  if (RunJob(job) != QKeychain::NoError) Fail(job);
}

void TKeychainSecretStore::Erase(std::string_view key) {
  QKeychain::DeletePasswordJob job(FService);
  job.setKey(ToQt(key));
  const QKeychain::Error error = RunJob(job);
  // Erasing an absent key succeeds silently, so Erase may be repeated.
  if (error != QKeychain::NoError && error != QKeychain::EntryNotFound) Fail(job);
}

}  // namespace numvex
