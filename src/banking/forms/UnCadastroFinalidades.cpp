#include "banking/forms/UnCadastroFinalidades.h"

#include "banking/UnDetalhesPagtoEletronico.h"
#include "banking/forms/BankingForms.h"
#include "platform/ui/FieldBinder.h"
#include "shell/forms/FormRegistry.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>

TfrmCadastroFinalidade::TfrmCadastroFinalidade(QWidget* parent, bool ted)
    : TfrmCadastroFinanceiro(parent, ted ? QStringLiteral("frmCadastroFinalidadeTED") : QStringLiteral("frmCadastroFinalidadeDOC"),
                             ted ? QStringLiteral("Finalidades da TED") : QStringLiteral("Finalidades do DOC"))
{
    banking::preparaFinalidades(dados_, ted);
    NomeDataSet = &dados_;
    const QString sufixo = ted ? QStringLiteral("TED") : QStringLiteral("DOC");
    QWidget* p = pagina(QStringLiteral("1. Dados Gerais"), "TabSheet1");
    DBEdit1 = campo(p, ("CD_EDI_FINALIDADE_" + sufixo.toStdString()).c_str(), QStringLiteral("Código"));
    DBEdit1->setObjectName(QStringLiteral("DBEdit1"));
    // The file reserves 2 positions for a DOC purpose and 5 for a TED one.
    DBEdit1->setMaxLength(ted ? 5 : 2);
    DBEdit2 = campo(p, ("DS_EDI_FINALIDADE_" + sufixo.toStdString()).c_str(), QStringLiteral("Descrição"));
    DBEdit2->setObjectName(QStringLiteral("DBEdit2"));
    DBEdit2->setMaxLength(50);
    for (QLineEdit* e : {DBEdit1, DBEdit2})
        binder->setReadOnly(e, true);
    DBGrid1->horizontalHeader()->setMinimumSectionSize(80);
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    // Queued: the main window sets its buttons for the page after the page turns.
    connect(pc, &QTabWidget::currentChanged, this, [this] { OcultaBotoesEdicao(); }, Qt::QueuedConnection);
    resize(620, 260);
}

void TfrmCadastroFinalidade::FormShow()
{
    TfrmCadastroFinanceiro::FormShow();
    OcultaBotoesEdicao();
}

void TfrmCadastroFinalidade::FormActivate()
{
    TfrmCadastroFinanceiro::FormActivate();
    OcultaBotoesEdicao();
}

namespace banking::forms {

void installCadastroFinalidades()
{
    shell::registerForm(QStringLiteral("TfrmCadastroFinalidadeDOC"),
                        [](QWidget* parent) -> QWidget* { return new TfrmCadastroFinalidade(parent, false); });
    shell::registerForm(QStringLiteral("TfrmCadastroFinalidadeTED"),
                        [](QWidget* parent) -> QWidget* { return new TfrmCadastroFinalidade(parent, true); });
}

}  // namespace banking::forms
