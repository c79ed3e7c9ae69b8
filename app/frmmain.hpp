#pragma once

#include "controls/controls.hpp"
#include "controls/hyperlinklabel.hpp"

#include <QMainWindow>

#include <functional>

namespace zorvane {

struct LensState;
struct Services;

// The planner's one working window. Its controls are public: the routines of the
// program reach them by name through MainForm.
class FrmMain : public QMainWindow {
public:
    FrmMain(LensState& state, Services& services);
    ~FrmMain() override;

    // Loading: raises Form_Load. The window stays hidden until it is shown.
    void Load();

    // Records the name of every handler as it starts; tests read the order.
    void setHandlerTrace(std::function<void(const char*)> trace) { trace_ = std::move(trace); }

    // The decimal separator of the user's regional settings.
    static std::string decimalSeparator();

    // Handlers, named after their control and event.
    void Form_Load();
    void CmdReset_Click();
    void HsbZoom_Change();
    void HsbDistance_Change();
    void ChkDouble_Click();
    void CmdUp_Click();
    void CmdDown_Click();
    void Opt25_Click();
    void Opt33_Click();
    void Opt50_Click();
    void OptMan_Click();
    void OptCar_Click();
    void OptBuild_Click();
    void MnuMonitoring_Click();
    void MnuDetection_Click();
    void MnuRecognition_Click();
    void MnuIdentification_Click();
    void MnuMetric_Click();
    void MnuImperial_Click();
    void MnuEnglish_Click();
    void MnuFrancais_Click();
    void MnuEspanol_Click();
    void MnuItaliano_Click();
    void MnuDeutsch_Click();
    void MnuPortuguese_Click();
    void MnuContents_Click();
    void MnuIndex_Click();
    void MnuAbout_Click();
    void MnuPrintScreen_Click();

    // Left column.
    Frame* FraCCD;
    OptionButton *Opt25, *Opt33, *Opt50;
    Frame* FraObject;
    OptionButton *OptMan, *OptCar, *OptBuild;
    Label* LblLenFocal;
    Frame* FraLens;
    TextBox* TxtFl;
    Frame* FraAOV;
    Label *LblHorizontal, *LblVertical;
    TextBox *TxtHav, *TxtVav;
    CommandButton* CmdReset;

    // Distance row.
    Image *ImgTarget, *ImgCam;
    Label* LblDistance;
    TextBox* TxtDistance;
    Label* Label2;
    ScrollBar* HsbDistance;
    CheckBox* ChkDouble;

    // Monitor.
    CommandButton *CmdUp, *CmdDown;
    Frame* FraMon;
    Image* ImgObject;
    Label *LblHeight, *LblPercent, *LblWidth, *LblZoom;
    TextBox *TxtObH, *TxtObW;
    ScrollBar* HsbZoom;

    // Brand panel.
    TwipsWidget<HyperlinkLabel>* URLLblWeb;
    Label *Label3, *Label1;

    // Stock pictures of the three targets, never shown themselves.
    Image *ImgMan, *ImgCar, *ImgBuilding;

    // Menus.
    MenuItem *MnuSettings, *MnuLanguage, *MnuEnglish, *MnuFrancais, *MnuEspanol, *MnuItaliano,
        *MnuDeutsch, *MnuPortuguese, *MnuMetric, *MnuImperial;
    MenuItem *MnuPresets, *MnuMonitoring, *MnuDetection, *MnuRecognition, *MnuIdentification;
    MenuItem *MnuHelp, *MnuContents, *MnuIndex, *MnuAbout;
    MenuItem* MnuPrintScreen;

    LensState& state() { return state_; }
    Services& services() { return services_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildLayout();
    void buildMenus();
    void setTabOrderChain();
    void ResetToDefaults();
    void applyPreset(int zoom, std::int16_t targetTop);
    void selectTarget(OptionButton* option, Image* stock, const QColor& monitor,
                      std::int16_t objectFactor, bool presets);
    void selectLanguage(const char* key, MenuItem* item);
    void nudge(std::int16_t step);
    void trace(const char* handler) {
        if (trace_)
            trace_(handler);
    }

    LensState& state_;
    Services& services_;
    std::function<void(const char*)> trace_;
    std::vector<std::unique_ptr<MenuItem>> menuItems_;
};

} // namespace zorvane
