// SPDX-License-Identifier: GPL-3.0-or-later
#include "whole_file.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <sys/mount.h>

using namespace Qt::StringLiterals;

namespace {

// The file that was there before: a little over a kilobyte, as a short list's CSV is.
const QByteArray oldFile = QByteArray("rate,monthly payment,line\r\n").repeated(48);

QByteArray newFile(qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = char('a' + i % 26);
    return bytes;
}

QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList entriesOf(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
}

} // namespace

// The writer on a small file system of its own (a tmpfs, which the test mounts, so it runs as
// root, as CI does), filled up or made read-only beneath it.
class TestWholeFile : public QObject
{
    Q_OBJECT

private slots:
    void onSmallFileSystem_data();
    void onSmallFileSystem();
};

void TestWholeFile::onSmallFileSystem_data()
{
    QTest::addColumn<qsizetype>("freeBytes");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<qsizetype>("size");
    QTest::addColumn<qsizetype>("piece");
    QTest::addColumn<QString>("reason");

    const QString full = u"No space left on device"_s;
    // Kept in the writer's buffer until commit(), whose last write is the one that fails.
    QTest::newRow("smaller than the buffer, no room")
        << qsizetype(0) << false << qsizetype(1300) << qsizetype(100) << full;
    QTest::newRow("smaller than the buffer, room")
        << qsizetype(4096) << false << qsizetype(1300) << qsizetype(100) << QString();
    // The buffer is written out many times before the disk fills.
    QTest::newRow("large, small pieces, fails mid-way")
        << qsizetype(256 * 1024) << false << qsizetype(1 << 20) << qsizetype(77) << full;
    // Pieces larger than the buffer go straight to the file, and the one that fills the disk
    // stops short without an error of its own.
    QTest::newRow("large, large pieces, fails mid-way")
        << qsizetype(256 * 1024) << false << qsizetype(1 << 20) << qsizetype(100'000) << full;
    // Everything but the final flush fits.
    QTest::newRow("last bytes do not fit")
        << qsizetype(128 * 1024) << false << qsizetype(128 * 1024 + 100) << qsizetype(100) << full;
    QTest::newRow("fits exactly") << qsizetype(128 * 1024) << false << qsizetype(128 * 1024) << qsizetype(100)
                                  << QString();
    QTest::newRow("read-only") << qsizetype(4096) << true << qsizetype(1300) << qsizetype(100)
                               << u"Read-only file system"_s;
}

void TestWholeFile::onSmallFileSystem()
{
    QFETCH(qsizetype, freeBytes);
    QFETCH(bool, readOnly);
    QFETCH(qsizetype, size);
    QFETCH(qsizetype, piece);
    QFETCH(QString, reason);

    QTemporaryDir mountPoint;
    QVERIFY(mountPoint.isValid());
    const QByteArray folder = QFile::encodeName(mountPoint.path());
    // Room for the old file's one page, and the free space.
    const QByteArray options = "size=" + QByteArray::number(4096 + freeBytes);
    if (::mount("tmpfs", folder.constData(), "tmpfs", MS_NOSUID | MS_NODEV, options.constData()) != 0)
        QSKIP("Mounting a small file system needs root.");
    const auto unmount = qScopeGuard([&folder] { ::umount(folder.constData()); });

    const QString path = mountPoint.filePath(u"payments.csv"_s);
    {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        QCOMPARE(old.write(oldFile), oldFile.size());
    }
    if (readOnly) {
        QCOMPARE(::mount(nullptr, folder.constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0);
    }

    const QByteArray bytes = newFile(size);
    WholeFile file(path);
    Outcome<Done, SaveFailure> saved = file.begin();
    for (qsizetype at = 0; saved && at < size; at += piece)
        file.write(bytes.mid(at, piece));
    if (saved)
        saved = file.commit();
    const SaveFailure *failure = saved.problem();

    if (reason.isEmpty()) {
        QVERIFY(saved);
        QCOMPARE(contentsOf(path), bytes);
    } else {
        QVERIFY(failure);
        QCOMPARE(failure->path, path);
        QCOMPARE(failure->reason, reason);
        QCOMPARE(contentsOf(path), oldFile);
    }
    // No temporary file is left behind either way.
    QCOMPARE(entriesOf(mountPoint.path()), QStringList{u"payments.csv"_s});
}

QTEST_APPLESS_MAIN(TestWholeFile)
#include "tst_whole_file.moc"
