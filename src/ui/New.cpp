// Placeholder bodies until the new-game dialog lands.
#include "ui/New.h"
TfrmNew* frmNew = nullptr;
TfrmNew::TfrmNew(QWidget* owner) : QDialog(owner) {}
void TfrmNew::FormCreate() {}
void TfrmNew::FormShow() {}
void TfrmNew::rdoPlayer1Click() {}
void TfrmNew::edtPlayer1Change() {}
void TfrmNew::btnOKClick() {}
void TfrmNew::LoadPlayerNames() {}
void TfrmNew::SavePlayerNames() {}
