#include "commercial/forms/UnClasseOperacao.h"

#include "data/UnDmDezeridi.h"
#include "platform/ui/DataSetModel.h"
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

    DBGrid1 = new QTableView;
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    pc->addTab(DBGrid1, QStringLiteral("Tabela"));
    modelo_ = new platform::ui::DataSetModel(dsPadrao, this);
    modelo_->attach(DBGrid1);
    connect(DBGrid1, &QTableView::doubleClicked, this, [this] { DBGrid1DblClick(); });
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

void TfrmClasseOperacao::DBGrid1DblClick()
{
    if (TfrmClassePrincipal* mw = principal())
        mw->bttFichaClick();
}
