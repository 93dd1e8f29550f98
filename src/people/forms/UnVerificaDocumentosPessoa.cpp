#include "people/forms/UnVerificaDocumentosPessoa.h"

#include "data/UnDmDezeridi.h"
#include "people/UnDocumentosPessoa.h"
#include "people/UnRegrasPessoa.h"
#include "people/forms/UnCadastroPessoas.h"
#include "platform/db/DataSet.h"
#include "shared/UnCampoFixo.h"
#include "shell/forms/Application.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

using platform::db::DataSet;
using platform::db::DataSetState;

namespace people::forms {

namespace {

class FiltroCNPJ : public QObject {
public:
    explicit FiltroCNPJ(QLineEdit* edit) : QObject(edit), edit_(edit) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != edit_ || event->type() != QEvent::KeyPress)
            return false;
        auto* tecla = static_cast<QKeyEvent*>(event);
        const bool ctrl = tecla->modifiers() & Qt::ControlModifier;
        if (ctrl && (tecla->key() == Qt::Key_C || tecla->key() == Qt::Key_X))
            return false;
        if (ctrl && tecla->key() == Qt::Key_V) {
            shell::runGuarded([] { colaCNPJ(); });
            // The stored number is the filtered clipboard: the edit's own
            // paste would add the punctuation back.
            return true;
        }
        if (tecla->key() == Qt::Key_Backspace || tecla->key() == Qt::Key_Tab || tecla->key() == Qt::Key_Backtab)
            return false;
        // Keys that move or leave the edit type nothing.
        if (tecla->text().isEmpty())
            return false;
        const QChar c = tecla->text().at(0);
        if (tecla->text().size() == 1 && c.isDigit() && c.unicode() < 128)
            return false;
        if (tecla->text().size() == 1 && c.isLetter() && c.unicode() < 128) {
            if (c.isLower())
                edit_->insert(QString(c.toUpper()));
            return c.isLower();
        }
        return true;  // any other character is refused
    }

private:
    static void colaCNPJ()
    {
        if (!DmDezeridi)
            return;
        DataSet& ds = DmDezeridi->IBQ_Pessoas;
        if (!ds.active())
            return;
        if (ds.state() != DataSetState::Edit && ds.state() != DataSetState::Insert)
            ds.edit();
        ds.setFieldValue(QStringLiteral("NO_CNPJ_CPF"), SomenteLetrasNumeros(QApplication::clipboard()->text().toUpper()));
    }

    QLineEdit* edit_;
};

// The exit check of a number edit; a refusal brings the focus back.
void ligaNumero(TfrmCadastroPessoas* tela, QLineEdit* edit, int tipo)
{
    if (!edit)
        return;
    auto verificando = std::make_shared<bool>(false);
    QObject::connect(edit, &QLineEdit::editingFinished, tela, [tela, edit, tipo, verificando] {
        // The message box takes the focus: one check per exit.
        if (*verificando || !tela->dsPadrao->dataSet())
            return;
        *verificando = true;
        shell::runGuarded([&] {
            if (!VerificaCNPJCPFPessoa(*tela->dsPadrao->dataSet(), tipo, estadoPessoas().it_sValorAnteriorEdicaoNO_CNPJ_CPF))
                QTimer::singleShot(0, edit, [edit] { edit->setFocus(); });
        });
        *verificando = false;
    });
}

void ligaNome(TfrmCadastroPessoas* tela, QLineEdit* edit, const char* campo, std::function<void()> focoRecusa)
{
    if (!edit)
        return;
    auto verificando = std::make_shared<bool>(false);
    QObject::connect(edit, &QLineEdit::editingFinished, tela, [tela, campo, verificando, focoRecusa] {
        if (*verificando || !tela->dsPadrao->dataSet())
            return;
        *verificando = true;
        shell::runGuarded([&] {
            if (!VerificaNomePessoa(*tela->dsPadrao->dataSet(), QLatin1String(campo)))
                QTimer::singleShot(0, tela, focoRecusa);
            tela->HabilitaBotoesCampoObrigatorio();
        });
        *verificando = false;
    });
}

// The plate of the commercial defaults, checked as the user leaves it: an
// invalid plate keeps the focus there. The plate of "(3C) Motorista", the
// same field, is not checked.
void ligaPlaca(TfrmCadastroPessoas* tela, QLineEdit* edit)
{
    if (!edit)
        return;
    auto verificando = std::make_shared<bool>(false);
    // Connected after the binder's own: the field holds what was typed.
    QObject::connect(edit, &QLineEdit::editingFinished, tela, [tela, edit, verificando] {
        if (*verificando || !tela->dsPadrao->dataSet() || edit->isReadOnly())
            return;
        *verificando = true;
        shell::runGuarded([&] {
            const DataSet& ds = *tela->dsPadrao->dataSet();
            if (!VerificaPlacaPessoa(ds.fieldByName(QStringLiteral("DS_PLACA_VEICULO")).asString().trimmed()))
                QTimer::singleShot(0, edit, [edit] { edit->setFocus(); });
        });
        *verificando = false;
    });
}

// The state registration of the legal-entity page, checked for its state
// when the user leaves either of the two edits having typed in it.
void ligaInscricaoEstadual(TfrmCadastroPessoas* tela, QLineEdit* inscricao, QLineEdit* estado)
{
    if (!inscricao || !estado)
        return;
    auto verificando = std::make_shared<bool>(false);
    for (QLineEdit* edit : {inscricao, estado}) {
        auto digitado = std::make_shared<bool>(false);
        QObject::connect(edit, &QLineEdit::textEdited, tela, [digitado] { *digitado = true; });
        // Connected after the binder's own: the field holds what was typed.
        QObject::connect(edit, &QLineEdit::editingFinished, tela, [tela, digitado, verificando] {
            if (!*digitado || *verificando || !tela->dsPadrao->dataSet())
                return;
            *digitado = false;
            *verificando = true;
            shell::runGuarded([tela] {
                const DataSet& ds = *tela->dsPadrao->dataSet();
                VerificaInscricaoEstadualPessoa(ds.fieldByName(QStringLiteral("NO_IE_RG")).asString(),
                                                ds.fieldByName(QStringLiteral("UF_EMISSOR_RG_IE")).asString(),
                                                ds.fieldByName(QStringLiteral("TP_PESSOA")).asString(),
                                                ds.fieldByName(QStringLiteral("CT_CONTRIBUINTE_ICMS")).asString());
            });
            *verificando = false;
        });
    }
}

}  // namespace

QObject* filtroTeclasCNPJ(QLineEdit* edit)
{
    auto* filtro = new FiltroCNPJ(edit);
    edit->installEventFilter(filtro);
    return filtro;
}

void LigaVerificacoesDocumento(TfrmCadastroPessoas* tela)
{
    auto* cpf = tela->findChild<QLineEdit*>(QStringLiteral("Documentação PF|NO_CNPJ_CPF"));
    auto* cnpj = tela->findChild<QLineEdit*>(QStringLiteral("Documentação PJ|NO_CNPJ_CPF"));
    ligaNumero(tela, cpf, 1);
    ligaNumero(tela, cnpj, 2);
    if (cnpj)
        filtroTeclasCNPJ(cnpj);
    ligaInscricaoEstadual(tela, tela->findChild<QLineEdit*>(QStringLiteral("Documentação PJ|NO_IE_RG")),
                          tela->findChild<QLineEdit*>(QStringLiteral("Documentação PJ|UF_EMISSOR_RG_IE")));
    ligaPlaca(tela, tela->findChild<QLineEdit*>(QStringLiteral("(2E) Operações Comerciais|DS_PLACA_VEICULO")));
    ligaNome(tela, tela->DBEdit2, "NM_PESSOA", [tela] { tela->DBEdit3->setFocus(); });
    ligaNome(tela, tela->DBEdit3, "NM_PESQUISA", [tela] { tela->DBEdit1->setFocus(); });
}

}  // namespace people::forms
