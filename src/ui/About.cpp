// Placeholder bodies until the About window lands.
#include "ui/About.h"
const char* const kMakerAddress = "https://korvel52.example.com/";
TfrmAbout* frmAbout = nullptr;
TfrmAbout::TfrmAbout(QWidget* owner) : QDialog(owner) {}
void TfrmAbout::FormClick() {}
void TfrmAbout::Label1Click() {}
