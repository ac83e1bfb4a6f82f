/*
 * Turns document names into base names for a save dialog and restores the full file name from the
 * URL a dialog returns.
 */
#include "filenames.h"

namespace utility {
namespace {

bool is_path_separator_or_control(QChar c)
{
    return c == u'/' || c == u'\\' || c.category() == QChar::Other_Control;
}

bool is_leading_dot_or_blank(QChar c)
{
    return c == u'.' || c.isSpace();
}

} // namespace

FileNames::FileNames(QObject* parent)
    : QObject(parent)
{
}

QString FileNames::proposed_base_name(const QString& name, const QString& fallback)
{
    QString safe;
    safe.reserve(name.size());
    for (const QChar c : name)
        safe.append(is_path_separator_or_control(c) ? QChar(u'_') : c);
    // Trimming follows the replacement: "../a" first becomes ".._a" and then "_a". A leading tab,
    // being a control character, is already "_" here and stays.
    qsizetype first = 0;
    while (first < safe.size() && is_leading_dot_or_blank(safe.at(first)))
        ++first;
    safe.remove(0, first);
    // A name of dots and spaces alone ends up here empty. The fallback is returned as given,
    // without any replacement.
    return safe.isEmpty() ? fallback : safe;
}

QString FileNames::proposedBaseName(const QString& name, const QString& fallback) const
{
    return proposed_base_name(name, fallback);
}

QUrl FileNames::chosenFileUrl(const QUrl& chosen) const
{
    if (!chosen.scheme().isEmpty() || !chosen.path().startsWith(QLatin1Char('/')))
        return chosen;
    // A bare path read as a URL took "?" and "#" of the file name as its query
    // and fragment: they belong to the name.
    QString path = chosen.path(QUrl::FullyDecoded);
    // For "/tmp/a?b#c" the path is "/tmp/a", the query "b" and the fragment "c"; adding the query
    // before the fragment rebuilds the name in its original order.
    if (chosen.hasQuery())
        path += QLatin1Char('?') + chosen.query(QUrl::FullyDecoded);
    if (chosen.hasFragment())
        path += QLatin1Char('#') + chosen.fragment(QUrl::FullyDecoded);
    return QUrl::fromLocalFile(path);
}

} // namespace utility
