// The wait window and the retry question of a download, as the desktop program shows them.
#include "support/views/form_wait.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "online/draw_download.h"
#include "online/page_fetcher.h"
#include "online/proxy_settings.h"
#include "support/views/qt_host.h"
#include "support_lib/fake_http_client.h"
#include "support_lib/record_fixture.h"
#include "support_lib/test_data.h"
#include "workspace/workspace.h"

using namespace numvex;
using numvex::testing::MakeDraw;
using numvex::testing::TFakeHttpClient;
using numvex::testing::TTempDir;

class TFormWaitTest : public QObject {
  Q_OBJECT
 private slots:
  void WaitWindowHasItsSizeAndWrapsLongTexts();
  void DownloadShowsTheWaitWindowAndAsksWithYesAndNo();
};

// Takes TQtHost's wait window through its life. SetWaitText does nothing while no window exists.
// ShowWait makes a frameless 355×77 window. A later text has each "\r" turned into "\n". The label
// wraps inside 346×53. HideWait removes the window, so WaitWindow is null again.
void TFormWaitTest::WaitWindowHasItsSizeAndWrapsLongTexts() {
  TQtHost host;
  QVERIFY(!host.WaitWindow());
  host.SetWaitText("nothing happens without the window");
  QVERIFY(!host.WaitWindow());
  host.ShowWait("Загрузка архива тиражей...");
  TFormWait* wait = host.WaitWindow();
  QVERIFY(wait && wait->isVisible());
  QCOMPARE(wait->size(), QSize(355, 77));
  QVERIFY(wait->windowFlags() & Qt::FramelessWindowHint);
  host.SetWaitText("Загрузка архива тиражей...\r\rПопытка 2, proxy 10.0.0.1 : 8080");
  QCOMPARE(wait->Text(), QStringLiteral("Загрузка архива тиражей...\n\nПопытка 2, proxy 10.0.0.1 : 8080"));
  QVERIFY(wait->Label()->wordWrap());
  QVERIFY(wait->Label()->width() <= 346 && wait->Label()->height() <= 53);
  host.HideWait();
  QVERIFY(!host.WaitWindow());
}

// Each request records what the wait window shows, then fails, so the download must ask whether to
// retry. The timer answers No. The result then carries the error text, with the wait window gone
// and the host idle.
void TFormWaitTest::DownloadShowsTheWaitWindowAndAsksWithYesAndNo() {
  TTempDir dir;
  TQtHost host;
  TWorkspace workspace(host, TDataFolder(dir.Path()));
  workspace.Archive().Append(MakeDraw(100, {1, 2, 3, 4, 5, 6}, 0, "2024-04-02"));
  TProxySettings proxy(host, workspace.Settings(), nullptr);
  TFakeHttpClient client;
  TPageFetcher fetcher(host, client, proxy, "http://list.example/");
  QStringList waitTexts;
  client.OnRequest = [&](const THttpRequest&) -> std::optional<std::string> {
    // An empty string stands for "no visible window". So the one-entry list checked afterwards
    // proves there was one request, made while the window was up.
    waitTexts << (host.WaitWindow() && host.WaitWindow()->isVisible() ? host.WaitWindow()->Text() : QString());
    throw THttpError("Connection refused");
  };
  QString caption, text;
  bool questionIcon = false, yesAndNo = false;
  // The box opens after the first page request; the timer looks for it until it is there.
  QTimer poll;
  // While the modal question waits in its own event loop, this timer keeps firing, so it can find
  // and answer the box even though RunDrawsDownload has not returned.
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    poll.stop();
    caption = box->windowTitle();
    text = box->text();
    questionIcon = box->icon() == QMessageBox::Question;
    yesAndNo = box->button(QMessageBox::Yes) && box->button(QMessageBox::No);
    // Answering No declines the retry, which ends the download after the single failed request.
    box->button(QMessageBox::No)->click();
  });
  poll.start(10);
  TDownloadOptions options;
  options.ResultsPageUrl = "https://results.example";
  options.LastYmd = 20240410;
  const TDownloadResult result = RunDrawsDownload(workspace, fetcher, options, {});
  QCOMPARE(waitTexts, QStringList{QStringLiteral("Загрузка архива тиражей...")});
  QCOMPARE(caption, QStringLiteral("Ошибка"));
  QCOMPARE(text,
           QStringLiteral("Ошибка загрузки архива тиражей с сайта: \"Connection refused\"\n\nПовторить попытку?"));
  QVERIFY(questionIcon);
  QVERIFY(yesAndNo);
  QCOMPARE(QString::fromStdString(result.Failure), QStringLiteral("Connection refused"));
  QVERIFY(!host.WaitWindow());
  QVERIFY(host.IsIdle());
}

QTEST_MAIN(TFormWaitTest)
#include "form_wait_test.moc"
