#include "exchange/forms/UnConversoesImportacao.h"

#include "data/UnDmDezeridi.h"
#include "data/UndmLookUp.h"
#include "data/forms/ListaLookUpTela.h"
#include "platform/ui/FieldBinder.h"
#include "shell/forms/FormRegistry.h"
#include "shell/forms/UnClassePrincipal.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>

using platform::db::DataSet;

namespace {

// The supplier's document takes letters and digits (and the editing keys)
// only; what is typed is upper-cased.
class SomenteDocumento : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* obj, QEvent* ev) override
    {
        if (ev->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(ev);
            const QString t = k->text();
            if (!t.isEmpty() && t.at(0).isPrint()) {
                const QChar c = t.at(0);
                if (!(c.unicode() < 128 && c.isLetterOrNumber()))
                    return true;
                if (c.isLower()) {
                    QKeyEvent maiuscula(QEvent::KeyPress, k->key(), k->modifiers(), t.toUpper());
                    QCoreApplication::sendEvent(obj, &maiuscula);
                    return true;
                }
            }
        }
        return false;
    }
};

QLineEdit* edit(const char* nome, int tamanho)
{
    auto* e = new QLineEdit;
    e->setObjectName(QLatin1String(nome));
    e->setMaxLength(tamanho);
    return e;
}

}  // namespace

TfrmCadastroConversaoNatureza::TfrmCadastroConversaoNatureza(QWidget* parent) : TfrmCadastroPadrao(parent)
{
    setObjectName(QStringLiteral("frmCadastroConversaoNatureza"));
    setWindowTitle(QStringLiteral("Conversões de Naturezas de Operação"));
    binder_ = new platform::ui::FieldBinder(dsPadrao, this);

    auto* ficha = new QWidget;
    ficha->setObjectName(QStringLiteral("TabSheet1"));
    auto* f = new QFormLayout(ficha);
    DBEdit1 = edit("DBEdit1", 18);
    DBEdit1->installEventFilter(new SomenteDocumento(DBEdit1));
    DBEdit2 = edit("DBEdit2", 60);
    lkNatureza = new QComboBox;
    lkNatureza->setObjectName(QStringLiteral("lkNatureza"));
    lkNatureza->setMinimumContentsLength(40);
    f->addRow(QStringLiteral("CNPJ do Fornecedor"), DBEdit1);
    f->addRow(QStringLiteral("Natureza da Operação do Fornecedor"), DBEdit2);
    f->addRow(QStringLiteral("Nossa Natureza de Operação"), lkNatureza);
    binder_->bind(DBEdit1, QStringLiteral("NO_CNPJ_CPF"));
    binder_->bind(DBEdit2, QStringLiteral("DS_NATUREZA"));
    binder_->bind(lkNatureza, QStringLiteral("ID_NAT_OPERACAO"));
    pc->addTab(ficha, QStringLiteral("Ficha"));

    DBGrid1 = montaTabela();
    resize(640, 220);
}

void TfrmCadastroConversaoNatureza::FormShow()
{
    if (DmDezeridi) {
        NomeDataSet = &DmDezeridi->IBQ_Conversao_Natureza;
        // The grid shows our type's name beside the supplier's text.
        if (dmLookUp && !NomeDataSet->findFieldDef(QStringLiteral("lknomeNatureza"))) {
            platform::db::FieldDef def;
            def.name = QStringLiteral("lknomeNatureza");
            def.kind = platform::db::FieldKind::Lookup;
            def.size = 50;
            def.displayLabel = QStringLiteral("Nossa Natureza de Operação");
            def.keyFields = QStringLiteral("ID_NAT_OPERACAO");
            def.lookupDataSet = &dmLookUp->lista(QStringLiteral("IBQ_Nat_Operacao"));
            def.lookupKeyFields = QStringLiteral("ID_NAT_OPERACAO");
            def.lookupResultField = QStringLiteral("NM_NATUREZA_INTERNO");
            NomeDataSet->addField(def);
        }
    }
    carregaNaturezas();
    TfrmCadastroPadrao::FormShow();
    if (permissaoAcesso())
        binder_->refresh();
}

void TfrmCadastroConversaoNatureza::carregaNaturezas()
{
    // Fresh, so a type registered since the last opening is offered.
    data::forms::encheListaLookUp(lkNatureza, QStringLiteral("IBQ_Nat_Operacao"));
}

TfrmConversaoCFOp::TfrmConversaoCFOp(QWidget* parent) : TfrmCadastroPadrao(parent)
{
    setObjectName(QStringLiteral("frmConversaoCFOp"));
    setWindowTitle(QStringLiteral("Conversões de CFOP"));
    binder_ = new platform::ui::FieldBinder(dsPadrao, this);

    auto* ficha = new QWidget;
    ficha->setObjectName(QStringLiteral("TabSheet1"));
    auto* f = new QFormLayout(ficha);
    DBEdit1 = edit("DBEdit1", 18);
    DBEdit1->installEventFilter(new SomenteDocumento(DBEdit1));
    DBEdit2 = edit("DBEdit2", 4);
    DBEdit3 = edit("DBEdit3", 4);
    f->addRow(QStringLiteral("CNPJ do Fornecedor"), DBEdit1);
    f->addRow(QStringLiteral("CFOP do Fornecedor"), DBEdit2);
    f->addRow(QStringLiteral("Nosso CFOP"), DBEdit3);
    binder_->bind(DBEdit1, QStringLiteral("NO_CNPJ_CPF"));
    binder_->bind(DBEdit2, QStringLiteral("CD_CFOP"));
    binder_->bind(DBEdit3, QStringLiteral("CD_NOSSO_CFOP"));
    pc->addTab(ficha, QStringLiteral("Ficha"));

    DBGrid1 = montaTabela();
    resize(480, 200);
}

void TfrmConversaoCFOp::FormShow()
{
    if (DmDezeridi)
        NomeDataSet = &DmDezeridi->IBQ_Converte_Cfop;
    TfrmCadastroPadrao::FormShow();
    if (permissaoAcesso())
        binder_->refresh();
}

namespace exchange::forms {

void installConversoesImportacao()
{
    shell::registerForm(QStringLiteral("TfrmCadastroConversaoNatureza"),
                        [](QWidget* parent) -> QWidget* { return new TfrmCadastroConversaoNatureza(parent); });
    shell::registerForm(QStringLiteral("TfrmConversaoCFOp"),
                        [](QWidget* parent) -> QWidget* { return new TfrmConversaoCFOp(parent); });
}

}  // namespace exchange::forms
