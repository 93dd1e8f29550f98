#include "commercial/forms/UnCanalDivulgacao.h"

#include "data/UnDmDezeridi.h"
#include "platform/ui/FieldBinder.h"
#include "shell/forms/FormRegistry.h"
#include "shell/forms/UnClassePrincipal.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>

TfrmCanalDivulgacao::TfrmCanalDivulgacao(QWidget* parent) : TfrmCadastroPadrao(parent)
{
    setObjectName(QStringLiteral("frmCanalDivulgacao"));
    setWindowTitle(QStringLiteral("Canais de Divulgação"));
    binder_ = new platform::ui::FieldBinder(dsPadrao, this);

    auto* ficha = new QWidget;
    ficha->setObjectName(QStringLiteral("TabSheet1"));
    auto* f = new QFormLayout(ficha);
    DBEdit1 = new QLineEdit;
    DBEdit1->setObjectName(QStringLiteral("DBEdit1"));
    DBEdit1->setMaxLength(40);
    DBEdit1->setMinimumWidth(DBEdit1->fontMetrics().horizontalAdvance(QLatin1Char('M')) * 24);
    f->addRow(QStringLiteral("Canal de Divulgação"), DBEdit1);
    binder_->bind(DBEdit1, QStringLiteral("DS_CANAL_DIVULGACAO"));
    DBCheckBox1 = new QCheckBox(QStringLiteral("Ativo"));
    DBCheckBox1->setObjectName(QStringLiteral("DBCheckBox1"));
    f->addRow(QString(), DBCheckBox1);
    binder_->bind(DBCheckBox1, QStringLiteral("ST_ATIVO"), QStringLiteral("S"), QStringLiteral("N"));
    pc->addTab(ficha, QStringLiteral("Ficha"));

    DBGrid1 = montaTabela();
    resize(460, 170);
}

void TfrmCanalDivulgacao::FormShow()
{
    if (DmDezeridi) {
        NomeDataSet = &DmDezeridi->IBQ_CanalDivulgacao;
        platform::db::DataSet& ds = DmDezeridi->IBQ_CanalDivulgacao;
        const std::pair<const char*, const char*> titulos[] = {{"DS_CANAL_DIVULGACAO", "Canal de Divulgação"},
                                                               {"ST_ATIVO", "Ativo (S/N)"}};
        for (const auto& [campo, titulo] : titulos)
            if (ds.findFieldDef(QLatin1String(campo)))
                ds.fieldDef(QLatin1String(campo)).displayLabel = QString::fromUtf8(titulo);
    }
    TfrmCadastroPadrao::FormShow();
    if (permissaoAcesso())
        binder_->refresh();
}

namespace commercial::forms {

void installCanalDivulgacao()
{
    shell::registerForm(QStringLiteral("TfrmCanalDivulgacao"),
                        [](QWidget* parent) -> QWidget* { return new TfrmCanalDivulgacao(parent); });
}

}  // namespace commercial::forms
