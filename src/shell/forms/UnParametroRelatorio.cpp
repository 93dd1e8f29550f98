#include "shell/forms/UnParametroRelatorio.h"

TfrmParametroRelatorio::TfrmParametroRelatorio(QWidget* parent) : TfrmParametroPadrao(Tipo::Relatorio, parent)
{
    setObjectName(QStringLiteral("frmParametroRelatorio"));
}
