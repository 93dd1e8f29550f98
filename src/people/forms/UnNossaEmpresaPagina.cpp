#include "people/forms/UnNossaEmpresaPagina.h"

#include "people/UnDocumentosPessoa.h"
#include "people/forms/UnCadastroPessoas.h"
#include "platform/db/DataSet.h"
#include "platform/ui/FieldBinder.h"
#include "shell/forms/Application.h"

#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include <memory>

using platform::db::DataSet;

namespace people::forms {

namespace {

const QString kGrupoEmpresa = QStringLiteral("(3E) Nossa empresa");

QWidget* editor(TfrmCadastroPessoas& tela, const char* campo)
{
    return tela.findChild<QWidget*>(kGrupoEmpresa + QLatin1Char('|') + QLatin1String(campo));
}

// Puts a text (a unit) after the editor on its row.
void sufixo(QFormLayout* form, QWidget* ed, const QString& texto)
{
    int linha = -1;
    QFormLayout::ItemRole papel{};
    form->getWidgetPosition(ed, &linha, &papel);
    if (!ed || linha < 0)
        return;
    QLayoutItem* itemRotulo = form->itemAt(linha, QFormLayout::LabelRole);
    QWidget* rotulo = itemRotulo ? itemRotulo->widget() : nullptr;
    const QFormLayout::TakeRowResult tirada = form->takeRow(linha);
    delete tirada.labelItem;
    delete tirada.fieldItem;
    auto* fila = new QHBoxLayout;
    fila->addWidget(ed);
    auto* unidade = new QLabel(texto, ed->parentWidget());
    unidade->setObjectName(ed->objectName() + QStringLiteral("|unidade"));
    fila->addWidget(unidade);
    fila->addStretch();
    form->insertRow(linha, rotulo, fila);
}

// Remembers the field's value as the user enters its edit: the check on
// leaving compares the typed number with it.
class ValorAoEntrar : public QObject {
public:
    ValorAoEntrar(QLineEdit* edit, TfrmCadastroPessoas& tela, std::shared_ptr<QString> valor)
        : QObject(edit), tela_(tela), valor_(std::move(valor))
    {
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn) {
            DataSet* ds = tela_.dsPadrao ? tela_.dsPadrao->dataSet() : nullptr;
            *valor_ = ds && ds->active() && !ds->isEmpty()
                          ? ds->fieldValue(QStringLiteral("NO_CNPJ_CPF_XML_NFE")).toString()
                          : QString();
        }
        return false;
    }

private:
    TfrmCadastroPessoas& tela_;
    std::shared_ptr<QString> valor_;
};

void ligaCNPJXml(TfrmCadastroPessoas& tela)
{
    auto* edit = qobject_cast<QLineEdit*>(editor(tela, "NO_CNPJ_CPF_XML_NFE"));
    if (!edit)
        return;
    edit->setMaxLength(14);
    auto anterior = std::make_shared<QString>();
    edit->installEventFilter(new ValorAoEntrar(edit, tela, anterior));
    auto verificando = std::make_shared<bool>(false);
    // Connected after the binder: the field already holds what was typed.
    QObject::connect(edit, &QLineEdit::editingFinished, &tela, [&tela, edit, anterior, verificando] {
        DataSet* ds = tela.dsPadrao ? tela.dsPadrao->dataSet() : nullptr;
        if (*verificando || edit->isReadOnly() || !ds || !ds->active())
            return;
        *verificando = true;
        shell::runGuarded([&] {
            if (VerificaCNPJCPFXmlNFe(*ds, edit->text().trimmed(), *anterior))
                *anterior = ds->fieldValue(QStringLiteral("NO_CNPJ_CPF_XML_NFE")).toString();
            else
                QTimer::singleShot(0, edit, [edit] { edit->setFocus(); });
        });
        *verificando = false;
    });
}

}  // namespace

void MontaNossaEmpresa(TfrmCadastroPessoas& tela)
{
    TfrmCadastroPessoas::Grupo* g = tela.grupo(kGrupoEmpresa);
    auto* form = g && g->conteudo ? qobject_cast<QFormLayout*>(g->conteudo->layout()) : nullptr;
    if (!form)
        return;
    if (g->btnAlterar)
        g->btnAlterar->setText(QStringLiteral("Alterar Dados da Nossa Zodurad"));
    if (QWidget* nsu = editor(tela, "NO_PROXIMO_NSU"))
        nsu->setToolTip(QStringLiteral("Número Sequencial Único"));
    if (QWidget* clausula = editor(tela, "ST_CLAU_23_CONV_52_2017"))
        clausula->setToolTip(QStringLiteral("Indica se a empresa atende às condições desta cláusula"));
    sufixo(form, editor(tela, "PO_INADIMPLENCIA_VENDAS"), QStringLiteral("%"));
    sufixo(form, editor(tela, "PO_CREDITO_ICMS"), QStringLiteral("% (p/ CSOSN 101)"));

    // The message to the tax authority may run over several lines: a memo,
    // bound and locked with the group's other fields.
    auto* binder = tela.findChild<platform::ui::FieldBinder*>(QString(), Qt::FindDirectChildrenOnly);
    if (binder) {
        auto* memo = new QPlainTextEdit(g->conteudo);
        memo->setObjectName(kGrupoEmpresa + QStringLiteral("|TX_MSG_FISCO"));
        memo->setMaximumHeight(80);
        binder->bind(memo, QStringLiteral("TX_MSG_FISCO"));
        int linha = form->rowCount();
        QFormLayout::ItemRole papel{};
        if (QWidget* contabil = editor(tela, "CD_EMPRESA_SISTEMA_CONTABIL"))
            form->getWidgetPosition(contabil, &linha, &papel);
        form->insertRow(linha < 0 ? form->rowCount() : linha, QStringLiteral("Mensagem para Fisco:"), memo);
        g->campos << memo;
    }
    ligaCNPJXml(tela);
}

}  // namespace people::forms
