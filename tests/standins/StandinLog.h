#pragma once
// The stand-ins' record: one JSON object per line, appended to the file that
// ZANDREL_STANDIN_LOG names (nothing is recorded when it is unset).
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

inline void LogRecord(const QJsonObject& record) {
    const QString path = qEnvironmentVariable("ZANDREL_STANDIN_LOG");
    if (path.isEmpty()) return;
    QFile file(path);
    if (!file.open(QIODevice::Append | QIODevice::WriteOnly)) return;
    file.write(QJsonDocument(record).toJson(QJsonDocument::Compact) + "\n");
}

// How the program was started: its name, arguments and working folder.
inline void LogStart(const char* name, int argc, char* argv[]) {
    QJsonArray arguments;
    for (int i = 1; i < argc; ++i) arguments.append(QString::fromLocal8Bit(argv[i]));
    LogRecord({{"event", "start"},
               {"name", name},
               {"program", QString::fromLocal8Bit(argv[0])},
               {"args", arguments},
               {"cwd", QDir::currentPath()}});
}
