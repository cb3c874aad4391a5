/*
 * Parses the simulator's argv with the toolkit's command-line parser, driven by one table of
 * options that also produces the help text, so each option is declared once. ReadCommandLine first
 * registers the toolkit's own options so that they parse, then each table row. It applies every
 * option given in table order, and only then handles --help, --version and the checks that span
 * several options. Errors go to err with a pointer to --help and status ExitUsage.
 */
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
    // A one-letter name is shown with one dash and a longer one with two, so {"h", "help"} prints
    // as "-h, --help".
    QStringList names;
    QString valueName;
    QString help;
    // Returns an empty string on success; any other text is the error ReadCommandLine reports.
    std::function<QString(SimulatorOptions&, const QString& value)> apply;
};

// Built once, on first use. ReadCommandLine pairs its own option list with these rows by index, so
// the order here is also the order in which options are applied and listed.
const std::vector<OptionRow>& OptionTable() {
    static const std::vector<OptionRow> rows = {
        {{"h", "help"}, "", "show this help and end",
         [](SimulatorOptions& o, const QString&) { return o.help = true, QString(); }},
        {{"V", "version"}, "", "show the version and end",
         [](SimulatorOptions& o, const QString&) { return o.version = true, QString(); }},
        {{"play"}, "FILE", "play the scenario FILE in the window, then hand it over",
         [](SimulatorOptions& o, const QString& file) { return o.play = file.toStdString(), QString(); }},
        {{"speed"}, "F", "play the scenario's clock F times as fast (default 1)",
         [](SimulatorOptions& o, const QString& value) {
             bool number = false;
             o.speed = value.toDouble(&number);
             // A non-number leaves number false. A number out of range, such as 0 or 2000000, also
             // fails, and the message quotes the raw text.
             return number && o.speed > 0 && o.speed <= 1e6 ? QString()
                                                            : "--speed expects a number above 0 up to 1000000, found '" + value + "'";
         }},
        {{"record"}, "FILE", "record what is done in the window into the scenario FILE",
         [](SimulatorOptions& o, const QString& file) { return o.record = file.toStdString(), QString(); }},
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
        // Names are padded to 16 columns so the help lines align; a longer name is not cut and
        // pushes its help to the right.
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
           "A played scenario runs as qtr5-scenario runs it, its clock events paced at 100 ms / F;\n"
           "a failed check stops it (status bar and stderr: FILE:LINE). When it ends, or fails, the\n"
           "controls are yours. A recording holds every input with the loop's exact passes and clock\n"
           "events, written as they happen; it ends with checks of the last screen, lamp and LCD\n"
           "picture, so that qtr5-scenario FILE replays it. With --play it starts at the hand-over.\n"
           "\n"
           "Exit status: 0 the window was closed, Exit was chosen or SIGTERM, SIGINT or SIGHUP\n"
           "ended the program; 1 the played scenario failed; 2 a usage error, a malformed scenario\n"
           "file, a recording that cannot be written, or no display to open the window on.\n";
}

}  // namespace

int ReadCommandLine(int argc, char** argv, SimulatorOptions& options, std::ostream& out, std::ostream& err) {
    QCommandLineParser parser;
    // "-platform" is one word, as the toolkit spells its options.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // Giving these a value lets "-platform xcb" consume xcb instead of leaving it as a stray
    // argument. Their values are never read here, and argv itself is not changed.
    for (const QString& name : ToolkitOptions) parser.addOption(QCommandLineOption(name, QString(), "value"));
    std::vector<QCommandLineOption> rows;
    for (const OptionRow& row : OptionTable()) {
        rows.emplace_back(row.names, row.help, row.valueName);
        parser.addOption(rows.back());
    }

    QStringList arguments;
    // argv[0] is included because the parser takes the first entry as the program's name.
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    auto usageError = [&err](const QString& text) {
        err << "qtr5-simulator: " << text.toLocal8Bit().constData() << "\nTry 'qtr5-simulator --help'.\n";
        return ExitUsage;
    };
    // Fails on an unknown option or on an option missing its value.
    if (!parser.parse(arguments)) return usageError(parser.errorText());
    // Options are applied in table order, not in the order given; for a repeated option the parser
    // returns its last value.
    for (size_t i = 0; i < rows.size(); ++i) {
        if (!parser.isSet(rows[i])) continue;
        // The first failing option ends the reading, and the options before it are already written
        // into options.
        const QString failure = OptionTable()[i].apply(options, parser.value(rows[i]));
        if (!failure.isEmpty()) return usageError(failure);
    }
    // Checked after every option is applied, so a bad --speed fails even alongside --help. When
    // both --help and --version are given, only the help is shown.
    if (options.help) {
        Usage(out);
        return 0;
    }
    if (options.version) {
        out << "qtr5-simulator " << QTR5_VERSION << '\n';
        return 0;
    }
    // Comes after --help and --version, which end the reading first.
    if (parser.isSet("speed") && options.play.empty()) return usageError("--speed needs --play");
    if (!parser.positionalArguments().isEmpty())
        return usageError("unexpected argument '" + parser.positionalArguments().first() + "'");
    return -1;
}
