#include "frmabout.hpp"

#include "frmmain.hpp"
#include "services.hpp"

#include "model/lens.hpp"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>

namespace zorvane {

namespace {
const QString kProductName = QStringLiteral("Zorvane Version ");
const QString kVersion = QStringLiteral("1.0.9");
} // namespace

// A fixed tool window: no taskbar entry, no minimise or maximise. Closing it from its
// title bar does what OK does.
class FrmAbout::Window : public QWidget {
public:
    Window(FrmAbout& owner)
        : QWidget(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
          owner_(owner) {}

protected:
    void closeEvent(QCloseEvent* event) override {
        if (!closing_) {
            closing_ = true;
            owner_.OKButton_Click();
        }
        event->accept();
    }

public:
    bool closing_ = false;

private:
    FrmAbout& owner_;
};

FrmAbout::FrmAbout(LensState& state, Services& services) : state_(state), services_(services) {}

FrmAbout::~FrmAbout() {
    delete window_.data();
}

void FrmAbout::Show() {
    if (!window_)
        load();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = window_->frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        window_->move(frame.topLeft());
    }
    window_->show();
    window_->activateWindow();
    OKButton->setFocus();
}

void FrmAbout::load() {
    auto* w = new Window(*this);
    window_ = w;
    w->setObjectName(QStringLiteral("FrmAbout"));
    w->setWindowTitle(QStringLiteral("  About"));
    w->setWindowIcon(QIcon(QStringLiteral(":/art/about.svg")));
    w->setFont(state_.MainForm->font());
    w->setFixedSize(twipsToPixels(TwipsRect{0, 0, 5640, 1995}).size());

    Label1 = new Label(w, QString(), Qt::AlignHCenter);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->Move(600, 240, 3375, 615);
    QFont title = w->font();
    title.setPixelSize(16);
    title.setBold(true);
    Label1->setFont(title);

    OKButton = new CommandButton(w, QStringLiteral("OK"));
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->Move(4200, 360, 1215, 375);
    OKButton->setClickHandler([this] { OKButton_Click(); });

    Label2 = new Label(w,
                       QStringLiteral("CCTV lens planning made simple.\n"
                                      "By the Velmora engineers."),
                       Qt::AlignHCenter);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->Move(840, 960, 2775, 495);

    QFont linkFont = w->font();
    linkFont.setUnderline(true);
    URLWebsite = new TwipsWidget<HyperlinkLabel>(*services_.urls, w);
    URLWebsite->setObjectName(QStringLiteral("URLWebsite"));
    URLWebsite->Move(600, 1440, 1860, 195);
    URLWebsite->setFont(linkFont);
    URLWebsite->setCaption(Brand::webCaption());
    URLWebsite->setUrl(QUrl(Brand::webAddress()));
    URLLblFeedback = new TwipsWidget<HyperlinkLabel>(*services_.urls, w);
    URLLblFeedback->setObjectName(QStringLiteral("URLLblFeedback"));
    URLLblFeedback->Move(2760, 1440, 1020, 195);
    URLLblFeedback->setFont(linkFont);
    URLLblFeedback->setCaption(QStringLiteral("Contact E-mail"));
    URLLblFeedback->setUrl(QUrl(Brand::feedbackAddress()));
    for (HyperlinkLabel* link :
         {static_cast<HyperlinkLabel*>(URLWebsite), static_cast<HyperlinkLabel*>(URLLblFeedback)})
        fitCaption(link, link->caption(), link->width());
    QWidget::setTabOrder(OKButton, URLWebsite);
    QWidget::setTabOrder(URLWebsite, URLLblFeedback);

    Form_Load();
}

void FrmAbout::Form_Load() {
    Label1->SetCaption(kProductName + kVersion);
    state_.MainForm->setEnabled(false);
}

void FrmAbout::OKButton_Click() {
    FrmMain& main = *state_.MainForm;
    main.setEnabled(true);
    main.activateWindow();
    main.HsbZoom->setFocus();
    Unload();
}

void FrmAbout::Unload() {
    if (!window_)
        return;
    auto* w = static_cast<Window*>(window_.data());
    window_ = nullptr;
    Label1 = nullptr;
    OKButton = nullptr;
    Label2 = nullptr;
    URLWebsite = nullptr;
    URLLblFeedback = nullptr;
    w->closing_ = true;
    w->hide();
    // The click that got us here is still being delivered to a child of w.
    w->deleteLater();
}

} // namespace zorvane
