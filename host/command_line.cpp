#include "host/command_line.h"

#include <QCommandLineParser>
#include <QStringList>
#include <functional>
#include <ostream>
#include <vector>

#include "qtr5_version.h"

namespace {

// One row per option: its names, its value's name (empty for a switch), its help line and
// what it does. A failing action returns its error message.
struct OptionRow {
    QStringList names;
    QString valueName;
    QString help;
    std::function<QString(SimulatorOptions&, const QString& value)> apply;
};

const std::vector<OptionRow>& OptionTable() {
    static const std::vector<OptionRow> rows = {
        {{"h", "help"}, "", "show this help and end",
         [](SimulatorOptions& o, const QString&) { return o.help = true, QString(); }},
        {{"V", "version"}, "", "show the version and end",
         [](SimulatorOptions& o, const QString&) { return o.version = true, QString(); }},
    };
    return rows;
}

// The toolkit's own options that make sense here; it reads them from argv itself.
const QStringList ToolkitOptions = {"platform", "display"};

void Usage(std::ostream& out) {
    out << "Usage: qtr5-simulator [OPTION]...\n"
           "Opens the Tuvo QTR-5 simulator: the instrument's face with its keys and knob, the LCD,\n"
           "the alarm lamp and the inputs that drive it, in one desktop window.\n"
           "\n";
    for (const OptionRow& row : OptionTable()) {
        QString names;
        for (const QString& name : row.names) names += (names.isEmpty() ? "" : ", ") + QString(name.size() == 1 ? "-" : "--") + name;
        if (!row.valueName.isEmpty()) names += ' ' + row.valueName;
        out << "  " << names.leftJustified(16).toStdString() << ' ' << row.help.toStdString() << '\n';
    }
    out << "  -platform NAME, -display DISPLAY\n"
           "                   the toolkit's own options, passed on to it\n"
           "\n"
           "Keys, while no slider or value field has the focus:\n"
           "  F1, F2           the left and right key under the display (held: one press)\n"
           "  Enter            push the knob (held: one push)\n"
           "  +, Up / -, Down  turn the knob one step clockwise / anticlockwise (held: repeats)\n"
           "  Tab              move the focus to the buttons, the sliders and the ZAVO box\n"
           "  Escape           on a slider: give the keys back to the front panel\n"
           "  Alt+O, Alt+F     \"On\"; the File menu (Exit)\n"
           "The mouse wheel over the knob turns it; a double click on a slider's number types a value.\n"
           "\n"
           "Exit status: 0 the window was closed, Exit was chosen or SIGTERM, SIGINT or SIGHUP\n"
           "ended the program; 2 a usage error, or no display to open the window on.\n";
}

}  // namespace

int ReadCommandLine(int argc, char** argv, SimulatorOptions& options, std::ostream& out, std::ostream& err) {
    QCommandLineParser parser;
    // "-platform" is one word, as the toolkit spells its options.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    for (const QString& name : ToolkitOptions) parser.addOption(QCommandLineOption(name, QString(), "value"));
    std::vector<QCommandLineOption> rows;
    for (const OptionRow& row : OptionTable()) {
        rows.emplace_back(row.names, row.help, row.valueName);
        parser.addOption(rows.back());
    }

    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    auto usageError = [&err](const QString& text) {
        err << "qtr5-simulator: " << text.toLocal8Bit().constData() << "\nTry 'qtr5-simulator --help'.\n";
        return ExitUsage;
    };
    if (!parser.parse(arguments)) return usageError(parser.errorText());
    for (size_t i = 0; i < rows.size(); ++i) {
        if (!parser.isSet(rows[i])) continue;
        const QString failure = OptionTable()[i].apply(options, parser.value(rows[i]));
        if (!failure.isEmpty()) return usageError(failure);
    }
    if (options.help) {
        Usage(out);
        return 0;
    }
    if (options.version) {
        out << "qtr5-simulator " << QTR5_VERSION << '\n';
        return 0;
    }
    if (!parser.positionalArguments().isEmpty())
        return usageError("unexpected argument '" + parser.positionalArguments().first() + "'");
    return -1;
}
