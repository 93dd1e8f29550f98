#include "commercial/forms/UnClasseOperacao.h"

#include "data/UnDmDezeridi.h"
#include "platform/ui/FieldBinder.h"
#include "shell/forms/UnClassePrincipal.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>

TfrmClasseOperacao::TfrmClasseOperacao(QWidget* parent) : TfrmCadastroPadrao(parent)
{
    setObjectName(QStringLiteral("frmClasseOperacao"));
    setWindowTitle(QStringLiteral("Classes de Operação"));
    binder_ = new platform::ui::FieldBinder(dsPadrao, this);

    auto* ficha = new QWidget;
    ficha->setObjectName(QStringLiteral("TabSheet1"));
    auto* f = new QFormLayout(ficha);
    DBEdit1 = new QLineEdit;
    DBEdit1->setObjectName(QStringLiteral("DBEdit1"));
    DBEdit1->setMaxLength(40);
    f->addRow(QStringLiteral("Classe de Operação"), DBEdit1);
    binder_->bind(DBEdit1, QStringLiteral("DS_CLASSE_OPERACAO"));
    pc->addTab(ficha, QStringLiteral("Ficha"));

    DBGrid1 = montaTabela();
    resize(420, 160);
}

void TfrmClasseOperacao::FormShow()
{
    if (DmDezeridi)
        NomeDataSet = &DmDezeridi->IBQ_Classe_Operacao;
    TfrmCadastroPadrao::FormShow();
    if (permissaoAcesso())
        binder_->refresh();
}
