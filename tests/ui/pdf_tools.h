#pragma once
// Poppler's tools, which read a PDF back as any reader of it would: which of them this
// machine lacks, and one run's output.

#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <initializer_list>

// What is missing of the tools named, said as a test skips or fails for it; empty when all are
// there (under Wine there are none: test_platform.h's kPdfToolsRequired).
inline QString missingPdfTools(std::initializer_list<const char*> tools)
{
    for (const char* tool : tools)
        if (QStandardPaths::findExecutable(tool).isEmpty())
            return QStringLiteral("%1 (poppler-utils) is needed").arg(tool);
    return {};
}

// What a tool printed, or a text that says it failed and why.
inline QString runPdfTool(const QString& tool, const QStringList& arguments)
{
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QStringLiteral("(%1 failed: %2)")
            .arg(tool, QString::fromUtf8(process.readAllStandardError()));
    return QString::fromUtf8(process.readAllStandardOutput());
}
