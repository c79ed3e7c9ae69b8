// The help viewer's languages, on a small help file in English and French whose German
// folder is too damaged to read: the language it is asked for on its command line, the
// fallback to English, the language list and what it keeps of the topic, the search in
// the language shown, and the window's own texts as the language changes.

#include "support/helpviewer.hpp"

#include "viewer/helpbrowser.hpp"
#include "viewer/helpwindow.hpp"
#include "viewer/viewertexts.hpp"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolBar>
#include <QTreeWidget>

using namespace zorvane::help;
using namespace zorvane::testing;

namespace {

QStringList tabTexts(const HelpViewer& viewer) {
    QStringList all;
    for (int i = 0; i < viewer.tabs()->count(); ++i)
        all << viewer.tabs()->tabText(i);
    return all;
}

// The top of the contents and every keyword, in order.
QStringList contentsTitles(const HelpViewer& viewer) {
    QStringList all;
    for (QTreeWidgetItemIterator it(viewer.contents()); *it; ++it)
        all << (*it)->text(0);
    return all;
}

// The languages the list lets a reader choose.
QStringList choosable(const QComboBox* box) {
    const auto* model = static_cast<const QStandardItemModel*>(box->model());
    QStringList names;
    for (int row = 0; row < box->count(); ++row)
        if (model->item(row)->isEnabled())
            names << box->itemText(row);
    return names;
}

QString buttonText(const HelpViewer& viewer, const char* action) {
    const QToolBar* bar = viewer.find<QToolBar>("navigation");
    return bar->widgetForAction(viewer.action(action))->property("text").toString();
}

} // namespace

class TestHelpLanguages : public QObject {
    Q_OBJECT

private slots:
    void init() { setLanguage(Language::English); }
    void cleanup() { setLanguage(Language::English); }

    void commandLine_data();
    void commandLine();
    void commandLineTopic_data();
    void commandLineTopic();
    void opensInTheLanguageAsked_data();
    void opensInTheLanguageAsked();
    void opensAtTheTopicAsked_data();
    void opensAtTheTopicAsked();
    void switchKeepsTheTopic();
    void switchToATopicTheLanguageLacks();
    void aLanguageThatDoesNotReadIsTakenOff();
    void pagesOfALanguageShareTheRootsPictures();
    void indexFilterLeavesCaseAndAccentsOut();
    void searchIsInTheLanguageShown_data();
    void searchIsInTheLanguageShown();
    void searchFollowsTheSwitch();
    void languageListByKeyboardAndScreenReader();
};

void TestHelpLanguages::commandLine_data() {
    QTest::addColumn<QStringList>("arguments"); // after the program's name
    QTest::addColumn<QString>("system");        // the system's locale
    QTest::addColumn<bool>("index");
    QTest::addColumn<int>("language");
    const auto row = [](const char* name, QStringList arguments, const char* system, bool index,
                        Language language) {
        QTest::newRow(name) << arguments << QString::fromLatin1(system) << index << int(language);
    };
    // The planner's keys, exactly as it writes them.
    row("planner, Francais", {"Help.chm", "1", "Francais"}, "de_DE", false, Language::French);
    row("planner, Portuguese, index", {"Help.chm", "2", "Portuguese"}, "en_GB", true,
        Language::Portuguese);
    row("planner, English", {"Help.chm", "1", "English"}, "it_IT", false, Language::English);
    row("key in other case: system", {"Help.chm", "1", "francais"}, "it_IT", false,
        Language::Italian);
    // Codes, as another program or a locale names them.
    row("fr", {"Help.chm", "1", "fr"}, "en_GB", false, Language::French);
    row("FR", {"Help.chm", "1", "FR"}, "en_GB", false, Language::French);
    row("pt_BR", {"Help.chm", "2", "pt_BR"}, "en_GB", true, Language::Portuguese);
    row("pt-PT", {"Help.chm", "1", "pt-PT"}, "en_GB", false, Language::Portuguese);
    row("de_CH.UTF-8", {"Help.chm", "1", "de_CH.UTF-8"}, "en_GB", false, Language::German);
    row("it_IT.UTF-8@euro", {"Help.chm", "1", "it_IT.UTF-8@euro"}, "en_GB", false,
        Language::Italian);
    row("es-419", {"Help.chm", "1", "es-419"}, "en_GB", false, Language::Spanish);
    row("en_US", {"Help.chm", "1", "en_US"}, "fr_FR", false, Language::English);
    row("a seventh language: system", {"Help.chm", "1", "ja_JP"}, "es_ES", false,
        Language::Spanish);
    row("three letters: system", {"Help.chm", "1", "fra"}, "de_DE", false, Language::German);
    row("one letter: system", {"Help.chm", "1", "f"}, "de_DE", false, Language::German);
    row("code cut short: system", {"Help.chm", "1", "fr_"}, "de_DE", false, Language::German);
    row("a path: system", {"Help.chm", "1", "../fr"}, "de_DE", false, Language::German);
    row("C: system", {"Help.chm", "1", "C"}, "pt_BR", false, Language::Portuguese);
    row("no language: system", {"Help.chm", "2"}, "fr_CA", true, Language::French);
    row("no command", {"Help.chm"}, "en_GB", false, Language::English);
    row("system of a seventh", {"Help.chm", "1", ""}, "ja_JP", false, Language::English);
}

void TestHelpLanguages::commandLine() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, system);
    QFETCH(bool, index);
    QFETCH(int, language);
    const ViewerRequest request =
        viewerRequest(QStringList{"zorvane-help"} + arguments, QLocale(system));
    QCOMPARE(request.file, arguments.front());
    QCOMPARE(request.tab == StartTab::Index, index);
    QCOMPARE(int(request.language), language);
}

void TestHelpLanguages::commandLineTopic_data() {
    QTest::addColumn<QString>("argument"); // FILE, as given
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("topic");
    QTest::newRow("a topic") << "/usr/share/Help.chm::/topics/site_planner.htm"
                             << "/usr/share/Help.chm"
                             << "/topics/site_planner.htm";
    QTest::newRow(".html, in capitals") << "Help.chm::/fr/topics/A.HTML"
                                        << "Help.chm"
                                        << "/fr/topics/A.HTML";
    // A folder's name may hold "::" too: the last one leads the topic.
    QTest::newRow("folder with ::") << "/opt/a::/b/Help.chm::/topics/a.htm"
                                    << "/opt/a::/b/Help.chm"
                                    << "/topics/a.htm";
    // Without a page's path after it, "::" is part of the file's name.
    QTest::newRow("file in a folder with ::") << "/opt/a::/b/Help.chm"
                                              << "/opt/a::/b/Help.chm"
                                              << "";
    QTest::newRow("no slash") << "Help.chm::topics/a.htm"
                              << "Help.chm::topics/a.htm"
                              << "";
    QTest::newRow("not a page") << "Help.chm::/topics/a.png"
                                << "Help.chm::/topics/a.png"
                                << "";
    QTest::newRow("nothing before it") << "::/topics/a.htm"
                                       << "::/topics/a.htm"
                                       << "";
}

void TestHelpLanguages::commandLineTopic() {
    QFETCH(QString, argument);
    QFETCH(QString, file);
    QFETCH(QString, topic);
    const ViewerRequest request =
        viewerRequest({"zorvane-help", argument, "2", "fr"}, QLocale(QStringLiteral("de_DE")));
    QCOMPARE(request.file, file);
    QCOMPARE(request.topic, topic);
    QCOMPARE(request.tab, StartTab::Index);
    QCOMPARE(request.language, Language::French);
}

void TestHelpLanguages::opensInTheLanguageAsked_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("contents");
    QTest::addColumn<QStringList>("keywords");
    QTest::addColumn<QStringList>("tabs");    // the viewer's own texts
    QTest::addColumn<QString>("listed");      // the language list's choice
    QTest::addColumn<QStringList>("offered"); // those it lets a reader choose
    const QStringList english{"Start", "Focal length", "English only"};
    const QStringList englishKeywords{"English", "focal length", "lens"};
    // German is offered until it is found not to read whole.
    const QStringList offered{"English", "Français", "Deutsch"};
    QTest::newRow("English") << int(Language::English) << "/topics/start.htm"
                             << "Languages Help" << english << englishKeywords
                             << QStringList{"Contents", "Index", "Search"} << "English" << offered;
    QTest::newRow("French") << int(Language::French) << "/fr/topics/start.htm"
                            << "Aide de Zorvane"
                            << QStringList{"Accueil", "Distance focale", "Seulement en français"}
                            << QStringList{"distance focale", "français", "objectif"}
                            << QStringList{"Sommaire", "Index", "Rechercher"} << "Français"
                            << offered;
    // A language the file lacks: its pages in English, the viewer's texts as asked.
    QTest::newRow("Italian, lacking")
        << int(Language::Italian) << "/topics/start.htm"
        << "Languages Help" << english << englishKeywords
        << QStringList{"Sommario", "Indice", "Cerca"} << "English" << offered;
    // A folder whose contents are not a sitemap counts as lacking, once tried.
    QTest::newRow("German, damaged") << int(Language::German) << "/topics/start.htm"
                                     << "Languages Help" << english << englishKeywords
                                     << QStringList{"Inhalt", "Index", "Suchen"} << "English"
                                     << QStringList{"English", "Français"};
}

void TestHelpLanguages::opensInTheLanguageAsked() {
    QFETCH(int, language);
    QFETCH(QString, page);
    QFETCH(QString, title);
    QFETCH(QStringList, contents);
    QFETCH(QStringList, keywords);
    QFETCH(QStringList, tabs);
    QFETCH(QString, listed);
    QFETCH(QStringList, offered);
    setLanguage(static_cast<Language>(language));
    HelpViewer viewer(languagesHelpFile(), StartTab::Index);
    QVERIFY(viewer.show());

    QCOMPARE(viewer.page()->currentPage(), page);
    QCOMPARE(viewer.window().windowTitle(), title);
    QCOMPARE(contentsTitles(viewer), contents);
    QCOMPARE(viewer.visibleKeywords(), keywords);
    QCOMPARE(viewer.tabs()->currentIndex(), 1);
    QCOMPARE(tabTexts(viewer), tabs);
    QCOMPARE(viewer.languageBox()->currentText(), listed);
    // Every language named in its own; only those the file has can be chosen.
    QCOMPARE(viewer.languageBox()->count(), 6);
    QCOMPARE(viewer.languageBox()->itemText(5), QStringLiteral("Português"));
    QCOMPARE(choosable(viewer.languageBox()), offered);
    // Home goes to the start page of the language shown.
    viewer.contents()->itemClicked(viewer.contents()->topLevelItem(0)->child(0), 0);
    QVERIFY(viewer.page()->currentPage() != page);
    viewer.action("home")->trigger();
    QCOMPARE(viewer.page()->currentPage(), page);
}

void TestHelpLanguages::opensAtTheTopicAsked_data() {
    QTest::addColumn<QString>("language"); // as a caller names it
    QTest::addColumn<QString>("topic");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("current"); // the contents' item of the page
    QTest::newRow("English") << "en"
                             << "/topics/focal.htm" << true << "/topics/focal.htm"
                             << "Focal length";
    QTest::newRow("French") << "fr"
                            << "/topics/focal.htm" << true << "/fr/topics/focal.htm"
                            << "Distance focale";
    QTest::newRow("French, named in French")
        << "fr"
        << "/fr/topics/focal.htm" << true << "/fr/topics/focal.htm"
        << "Distance focale";
    QTest::newRow("French lacks it: English")
        << "fr"
        << "/topics/english_only.htm" << true << "/topics/english_only.htm"
        << "English only";
    QTest::newRow("the file lacks Italian") << "it"
                                            << "/topics/focal.htm" << true << "/topics/focal.htm"
                                            << "Focal length";
    QTest::newRow("no such topic: the start page")
        << "fr"
        << "/topics/missing.htm" << false << "/fr/topics/start.htm"
        << "Accueil";
}

// As zorvane-help does it with a topic on its command line.
void TestHelpLanguages::opensAtTheTopicAsked() {
    QFETCH(QString, language);
    QFETCH(QString, topic);
    QFETCH(bool, found);
    QFETCH(QString, page);
    QFETCH(QString, current);
    const ViewerRequest request = viewerRequest(
        {"zorvane-help", languagesHelpFile() + "::" + topic, "1", language}, QLocale::c());
    QCOMPARE(request.topic, topic);
    setLanguage(request.language);
    HelpViewer viewer(request.file, request.tab);
    QCOMPARE(viewer.window().openTopic(request.topic), found);
    QVERIFY(viewer.show());

    QCOMPARE(viewer.page()->currentPage(), page);
    QCOMPARE(viewer.tabs()->currentIndex(), 0);
    QVERIFY(viewer.contents()->currentItem());
    QCOMPARE(viewer.contents()->currentItem()->text(0), current);
}

void TestHelpLanguages::switchKeepsTheTopic() {
    HelpViewer viewer(languagesHelpFile());
    QVERIFY(viewer.show());
    QComboBox* list = viewer.languageBox();
    viewer.contents()->itemClicked(viewer.contents()->topLevelItem(0)->child(0), 0);
    QCOMPARE(viewer.page()->currentPage(), QStringLiteral("/topics/focal.htm"));

    list->setCurrentIndex(int(Language::French));
    QCOMPARE(viewer.page()->currentPage(), QStringLiteral("/fr/topics/focal.htm"));
    QVERIFY(viewer.pageText().contains(QStringLiteral("Zorvane donne la distance focale")));
    QCOMPARE(viewer.contents()->topLevelItem(0)->text(0), QStringLiteral("Accueil"));
    QCOMPARE(viewer.contents()->currentItem()->text(0), QStringLiteral("Distance focale"));
    QCOMPARE(viewer.keywords()->topLevelItem(0)->text(0), QStringLiteral("distance focale"));
    // The window's own texts follow.
    QCOMPARE(tabTexts(viewer), QStringList({"Sommaire", "Index", "Rechercher"}));
    QCOMPARE(buttonText(viewer, "back"), QStringLiteral("Précédent"));
    QCOMPARE(viewer.find<QLabel>("languageLabel")->text(), QStringLiteral("&Langue :"));
    QCOMPARE(viewer.searchBox()->placeholderText(), QStringLiteral("Mots à rechercher"));
    QCOMPARE(viewer.window().windowTitle(), QStringLiteral("Aide de Zorvane"));
    QCOMPARE(list->currentText(), QStringLiteral("Français"));

    // Back through the history brings the language of the page back with it.
    viewer.action("back")->trigger();
    QCOMPARE(viewer.page()->currentPage(), QStringLiteral("/topics/focal.htm"));
    QCOMPARE(viewer.contents()->topLevelItem(0)->text(0), QStringLiteral("Start"));
    QCOMPARE(viewer.contents()->currentItem()->text(0), QStringLiteral("Focal length"));
    QCOMPARE(tabTexts(viewer), QStringList({"Contents", "Index", "Search"}));
    QCOMPARE(buttonText(viewer, "back"), QStringLiteral("Back"));
    QCOMPARE(viewer.window().windowTitle(), QStringLiteral("Languages Help"));
    QCOMPARE(list->currentText(), QStringLiteral("English"));
    viewer.action("forward")->trigger();
    QCOMPARE(list->currentText(), QStringLiteral("Français"));

    // A link of a French page stays in French, at its anchor.
    viewer.action("home")->trigger();
    QCOMPARE(viewer.page()->currentPage(), QStringLiteral("/fr/topics/start.htm"));
    clickText(viewer.page(), QStringLiteral("Comment la focale est trouvée"));
    QCOMPARE(viewer.page()->currentPage(), QStringLiteral("/fr/topics/focal.htm"));
    QCOMPARE(viewer.contents()->currentItem()->text(0), QStringLiteral("Distance focale"));

    // A language the file lacks cannot be chosen: nothing changes.
    list->setCurrentIndex(int(Language::Italian));
    QCOMPARE(viewer.page()->currentPage(), QStringLiteral("/fr/topics/focal.htm"));
    QCOMPARE(list->currentText(), QStringLiteral("Français"));
    QCOMPARE(tabTexts(viewer), QStringList({"Sommaire", "Index", "Rechercher"}));
}

void TestHelpLanguages::switchToATopicTheLanguageLacks() {
    HelpViewer viewer(languagesHelpFile());
    QVERIFY(viewer.show());
    viewer.page()->openPage(QStringLiteral("/topics/english_only.htm"));
    viewer.languageBox()->setCurrentIndex(int(Language::French));
    QCOMPARE(viewer.page()->currentPage(), QStringLiteral("/fr/topics/start.htm"));
    QCOMPARE(viewer.contents()->currentItem()->text(0), QStringLiteral("Accueil"));

    viewer.contents()->itemClicked(viewer.contents()->topLevelItem(0)->child(1), 0);
    QCOMPARE(viewer.page()->currentPage(), QStringLiteral("/fr/topics/french_only.htm"));
    viewer.languageBox()->setCurrentIndex(int(Language::English));
    QCOMPARE(viewer.page()->currentPage(), QStringLiteral("/topics/start.htm"));
    QCOMPARE(viewer.contents()->currentItem()->text(0), QStringLiteral("Start"));
}

void TestHelpLanguages::aLanguageThatDoesNotReadIsTakenOff() {
    HelpViewer viewer(languagesHelpFile());
    QVERIFY(viewer.show());
    viewer.contents()->itemClicked(viewer.contents()->topLevelItem(0)->child(0), 0);
    viewer.languageBox()->setCurrentIndex(int(Language::German));
    QCOMPARE(viewer.page()->currentPage(), QStringLiteral("/topics/focal.htm"));
    QCOMPARE(viewer.languageBox()->currentText(), QStringLiteral("English"));
    QCOMPARE(tabTexts(viewer), QStringList({"Contents", "Index", "Search"}));
    QCOMPARE(choosable(viewer.languageBox()), QStringList({"English", "Français"}));

    // A page of its folder reached all the same is shown, the language shown kept.
    viewer.page()->openPage(QStringLiteral("/de/topics/start.htm"));
    QVERIFY(viewer.pageText().contains(QStringLiteral("Zorvane findet das Objektiv")));
    QCOMPARE(viewer.contents()->topLevelItem(0)->text(0), QStringLiteral("Start"));
    QCOMPARE(viewer.languageBox()->currentText(), QStringLiteral("English"));
}

void TestHelpLanguages::pagesOfALanguageShareTheRootsPictures() {
    setLanguage(Language::French);
    HelpViewer viewer(languagesHelpFile());
    QVERIFY(viewer.show());
    HelpBrowser* browser = viewer.page();
    QCOMPARE(browser->currentPage(), QStringLiteral("/fr/topics/start.htm"));
    const QImage dot = browser->picture(QStringLiteral("../../topics/images/dot.png"));
    QCOMPARE(dot.size(), QSize(12, 12));
    QCOMPARE(dot.pixelColor(6, 6), QColor(0x30, 0x60, 0xc0));
    // The shared style sheet colours the heading.
    QCOMPARE(browser->document()->begin().text(), QStringLiteral("Accueil"));
    QTextCursor heading(browser->document());
    heading.setPosition(1);
    QCOMPARE(heading.charFormat().foreground().color(), QColor(0x20, 0x40, 0x80));
}

void TestHelpLanguages::indexFilterLeavesCaseAndAccentsOut() {
    setLanguage(Language::French);
    HelpViewer viewer(languagesHelpFile(), StartTab::Index);
    QTest::keyClicks(viewer.indexFilter(), QStringLiteral("FRANCAIS"));
    QCOMPARE(viewer.visibleKeywords(), QStringList({"français"}));
    QTest::keyClick(viewer.indexFilter(), Qt::Key_Return);
    QCOMPARE(viewer.page()->currentPage(), QStringLiteral("/fr/topics/french_only.htm"));
    viewer.indexFilter()->setText(QStringLiteral("Focalé"));
    QCOMPARE(viewer.visibleKeywords(), QStringList({"distance focale"}));
}

void TestHelpLanguages::searchIsInTheLanguageShown_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("query");
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<QString>("status");
    // "Zorvane" is on every page of both languages.
    QTest::newRow("English, a word of both")
        << int(Language::English) << "zorvane"
        << QStringList{"English only", "Focal length", "Start"} << "Topics found: 3";
    QTest::newRow("French, a word of both")
        << int(Language::French) << "ZORVANE"
        << QStringList{"Accueil", "Distance focale", "Seulement en français"}
        << "Rubriques trouvées : 3";
    QTest::newRow("French, a French word")
        << int(Language::French) << "objectif" << QStringList{"Accueil", "Distance focale"}
        << "Rubriques trouvées : 2";
    QTest::newRow("English, a French word") << int(Language::English) << "objectif" << QStringList{}
                                            << "No topic contains all these words.";
    QTest::newRow("French, an English word") << int(Language::French) << "lens" << QStringList{}
                                             << "Aucune rubrique ne contient tous ces mots.";
    QTest::newRow("French, accents left out")
        << int(Language::French) << "millimetres" << QStringList{"Distance focale"}
        << "Rubriques trouvées : 1";
    // The damaged German folder is no language: its pages are in no search.
    QTest::newRow("English, a word of the damaged folder")
        << int(Language::English) << "objektiv" << QStringList{}
        << "No topic contains all these words.";
}

void TestHelpLanguages::searchIsInTheLanguageShown() {
    QFETCH(int, language);
    QFETCH(QString, query);
    QFETCH(QStringList, titles);
    QFETCH(QString, status);
    setLanguage(static_cast<Language>(language));
    HelpViewer viewer(languagesHelpFile());
    viewer.searchBox()->setText(query);
    viewer.searchButton()->click();
    QCOMPARE(texts(viewer.searchResults()), titles);
    QCOMPARE(viewer.searchStatus()->text(), status);
}

void TestHelpLanguages::searchFollowsTheSwitch() {
    HelpViewer viewer(languagesHelpFile());
    QVERIFY(viewer.show());
    viewer.tabs()->setCurrentIndex(2);
    viewer.searchBox()->setText(QStringLiteral("distance"));
    viewer.searchButton()->click();
    QCOMPARE(texts(viewer.searchResults()), QStringList({"Focal length"}));
    const SearchIndex* english = viewer.window().searchIndex();
    QVERIFY(english);

    // The search listed is run again in the pages of the language chosen.
    viewer.languageBox()->setCurrentIndex(int(Language::French));
    QCOMPARE(texts(viewer.searchResults()), QStringList({"Distance focale"}));
    QCOMPARE(viewer.searchStatus()->text(), QStringLiteral("Rubriques trouvées : 1"));
    QCOMPARE(viewer.tabs()->currentIndex(), 2);
    viewer.searchResults()->setCurrentRow(0);
    QCOMPARE(viewer.page()->currentPage(), QStringLiteral("/fr/topics/focal.htm"));

    // Each language keeps its own index once built.
    viewer.languageBox()->setCurrentIndex(int(Language::English));
    QCOMPARE(viewer.window().searchIndex(), english);
    QCOMPARE(texts(viewer.searchResults()), QStringList({"Focal length"}));
    QCOMPARE(viewer.searchStatus()->text(), QStringLiteral("Topics found: 1"));
}

void TestHelpLanguages::languageListByKeyboardAndScreenReader() {
    HelpViewer viewer(languagesHelpFile());
    QVERIFY(viewer.activate());
    QComboBox* list = viewer.languageBox();
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(list);
    QVERIFY(accessible);
    QCOMPARE(accessible->role(), QAccessible::ComboBox);
    QCOMPARE(accessible->text(QAccessible::Value), QStringLiteral("English"));
    // A screen reader names the list by its label.
    auto label = [&] {
        const auto labels = accessible->relations(QAccessible::Label);
        return labels.isEmpty() ? QString() : labels.front().first->text(QAccessible::Name);
    };
    QCOMPARE(label(), QStringLiteral("Language:"));

    // Alt+L, the label's access key, reaches the list; the arrows choose.
    QTest::keyClick(&viewer.window(), Qt::Key_L, Qt::AltModifier);
    QTRY_COMPARE(QApplication::focusWidget(), list);
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(viewer.page()->currentPage(), QStringLiteral("/fr/topics/start.htm"));
    QCOMPARE(label(), QStringLiteral("Langue :"));
    QCOMPARE(accessible->text(QAccessible::Value), QStringLiteral("Français"));
    // After it, German does not read whole and is taken off, and the others are not in
    // the file: the arrow stays.
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(list->currentText(), QStringLiteral("Français"));
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(list->currentText(), QStringLiteral("Français"));
    QCOMPARE(viewer.page()->currentPage(), QStringLiteral("/fr/topics/start.htm"));
    QTest::keyClick(list, Qt::Key_Up);
    QCOMPARE(viewer.page()->currentPage(), QStringLiteral("/topics/start.htm"));
    QCOMPARE(list->currentText(), QStringLiteral("English"));
    // Esc closes the open list, and only the list.
    list->showPopup();
    QTRY_VERIFY(list->view()->isVisible());
    QTest::keyClick(list->view(), Qt::Key_Escape);
    QTRY_VERIFY(!list->view()->isVisible());
    QVERIFY(viewer.window().isVisible());
    QCOMPARE(list->currentText(), QStringLiteral("English"));
    // Its access key in French is the French label's.
    QTest::keyClick(list, Qt::Key_Down);
    viewer.contents()->setFocus();
    QTest::keyClick(&viewer.window(), Qt::Key_L, Qt::AltModifier);
    QTRY_COMPARE(QApplication::focusWidget(), list);
}

QTEST_MAIN(TestHelpLanguages)
#include "tst_helplanguages.moc"
