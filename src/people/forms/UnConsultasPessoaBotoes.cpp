#include "people/forms/UnConsultasPessoaBotoes.h"
#include "people/forms/UnInformacoesEmpresa.h"
#include "shell/forms/Aberturas.h"
#include "shell/forms/BotoesTela.h"

#include "people/UnAppForcaVenda.h"
#include "people/UnCategoriaEmpresa.h"
#include "people/UnDocumentosPessoa.h"
#include "people/UnInscricoesST.h"
#include "people/forms/UnCadastroPessoas.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/db/DataSet.h"
#include "shared/MainConnection.h"
#include "shared/UnCampoFixo.h"
#include "shared/UnShell.h"
#include "shared/UnTutorial.h"
#include "shell/forms/Application.h"
#include "shell/forms/FormRegistry.h"
#include "shell/forms/UnMenuPrincipal.h"
#include "platform/ui/Messages.h"
#include "shared/UnWeb.h"

#include <QApplication>
#include <QBoxLayout>
#include <QDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <functional>

using platform::db::DataSet;
using platform::db::DataSetState;

namespace people::forms {

namespace {

const QString kFormulario = QStringLiteral("frmCadastroPessoas");
const QString kDocumentacaoPF = QStringLiteral("Documentação PF");
const QString kDocumentacaoPJ = QStringLiteral("Documentação PJ");
const QString kNossaEmpresa = QStringLiteral("(3E) Nossa empresa");
const QString kIntegracao = QStringLiteral("(4F) Integração");
// The agreement page of "Cláusula 23 do Convênio ICMS 52/2017": the one
// the product register's help opens for the same agreement.
const QString kFormularioConvenio = QStringLiteral("frmCadastroProdutos");
constexpr int kTopicoConvenio = 3;

DataSet* pessoas(TfrmCadastroPessoas& tela) { return tela.dsPadrao ? tela.dsPadrao->dataSet() : nullptr; }

bool temPessoa(DataSet* ds) { return ds && ds->active() && !ds->isEmpty(); }

QString campo(TfrmCadastroPessoas& tela, const char* nome)
{
    DataSet* ds = pessoas(tela);
    return temPessoa(ds) ? ds->fieldValue(QString::fromLatin1(nome)).toString().trimmed() : QString();
}

int idPessoa(TfrmCadastroPessoas& tela) { return campo(tela, "ID_PESSOA").toInt(); }

bool editando(DataSet* ds)
{
    return ds && (ds->state() == DataSetState::Edit || ds->state() == DataSetState::Insert);
}

// The toolbar's Salvar when the person is being edited; a refused save
// (its message shown) ends the action.
void salvaSeEditando(TfrmCadastroPessoas& tela)
{
    DataSet* ds = pessoas(tela);
    if (!editando(ds))
        return;
    TfrmMenuPrincipal* mw = frmMenuPrincipal();
    if (!mw)
        throw platform::SilentAbort{};
    mw->bttSalvar->click();
    if (editando(ds))
        throw platform::SilentAbort{};
}

// The toolbar's Atualizar, back on the person: what an outside process
// wrote into the row meanwhile is seen.
void atualiza(TfrmCadastroPessoas& tela, int id)
{
    if (TfrmMenuPrincipal* mw = frmMenuPrincipal())
        mw->bttAtualizaClick();
    if (DataSet* ds = pessoas(tela); ds && ds->active())
        ds->locate(QStringLiteral("ID_PESSOA"), id);
}

// A screen of another unit through the registry; one not built yet says so.
QWidget* abreTela(const QString& classe)
{
    TfrmMenuPrincipal* mw = frmMenuPrincipal();
    if (!mw || !shell::formFactory(classe)) {
        shell::forms::AvisaRotinaIndisponivel();
        return nullptr;
    }
    return mw->AbreTelaRegistrada(classe);
}

// An open instance of the form comes to the front instead of a new one.
bool jaAberta(const QString& classe)
{
    TfrmMenuPrincipal* mw = frmMenuPrincipal();
    return mw && mw->VerificaFormAtivo(classe, classe.mid(1));
}

template <class Botao>
Botao* novo(QWidget* pai, const QString& nome, const QString& texto, const QString& dica = {})
{
    auto* b = new Botao(pai);
    b->setObjectName(nome);
    b->setText(texto);
    if (!dica.isEmpty())
        b->setToolTip(dica);
    return b;
}

void aoClicar(QAbstractButton* b, std::function<void()> acao)
{
    QObject::connect(b, &QAbstractButton::clicked, b, [acao = std::move(acao)] { shell::runGuarded(acao); });
}

// The editor of a field on a group's page (as the register names it).
QWidget* campoDoGrupo(TfrmCadastroPessoas& tela, const QString& grupo, const char* nome)
{
    return tela.findChild<QWidget*>(grupo + QLatin1Char('|') + QLatin1String(nome));
}

// The row after the editor's on its form (the end when it is not there).
int linhaApos(QFormLayout* form, QWidget* editor)
{
    int linha = -1;
    QFormLayout::ItemRole papel{};
    if (editor)
        form->getWidgetPosition(editor, &linha, &papel);
    return linha < 0 ? -1 : linha + 1;
}

// Sets a button right after the editor on its row; false when the editor
// is not on the form.
bool poeAoLado(QFormLayout* form, QWidget* editor, QAbstractButton* botao)
{
    int linha = -1;
    QFormLayout::ItemRole papel{};
    if (editor)
        form->getWidgetPosition(editor, &linha, &papel);
    if (linha < 0)
        return false;
    QLayoutItem* itemRotulo = form->itemAt(linha, QFormLayout::LabelRole);
    QWidget* rotulo = itemRotulo ? itemRotulo->widget() : nullptr;
    const QFormLayout::TakeRowResult tirada = form->takeRow(linha);
    delete tirada.labelItem;
    delete tirada.fieldItem;
    auto* fila = new QHBoxLayout;
    fila->addWidget(editor);
    fila->addWidget(botao);
    fila->addStretch();
    form->insertRow(linha, rotulo, fila);
    return true;
}

// The transmitter settings of the company, modal; an instance already
// open comes to the front instead.
void abreConfiguracoesUninfe(int id)
{
    const QString classe = QStringLiteral("TfrmConfiguracoesUninfe");
    if (jaAberta(classe))
        return;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->objectName().compare(classe.mid(1), Qt::CaseInsensitive) == 0) {
            w->raise();
            w->activateWindow();
            return;
        }
    const shell::FormFactory fabrica = shell::formFactory(classe);
    TfrmMenuPrincipal* mw = frmMenuPrincipal();
    if (!fabrica || !mw) {
        shell::forms::AvisaRotinaIndisponivel();
        return;
    }
    std::unique_ptr<QWidget> tela(fabrica(mw));
    if (!tela)
        return;
    if (tela->objectName().isEmpty())
        tela->setObjectName(classe.mid(1));
    if (auto* naPessoa = dynamic_cast<shell::AbertaNaPessoa*>(tela.get()))
        naPessoa->abreNaPessoa(id);
    if (auto* dialogo = qobject_cast<QDialog*>(tela.get()))
        platform::ui::execDialog(*dialogo);
}

QFormLayout* formulario(TfrmCadastroPessoas::Grupo* g)
{
    return g && g->conteudo ? qobject_cast<QFormLayout*>(g->conteudo->layout()) : nullptr;
}

// The box layout that holds the widget, searched from the layout given.
QBoxLayout* caixaDe(QLayout* layout, QWidget* w)
{
    if (!layout)
        return nullptr;
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (item->widget() == w)
            return qobject_cast<QBoxLayout*>(layout);
        if (QBoxLayout* achada = caixaDe(item->layout(), w))
            return achada;
    }
    return nullptr;
}

// The help button of a page or group: its tutorial page.
QToolButton* ajuda(QWidget* pai, int topico, const QString& sufixo = {})
{
    auto* b = novo<QToolButton>(pai, QStringLiteral("btnTutorial") + QString::number(topico) + sufixo,
                                QStringLiteral("?"),
                                topico == 1 ? QStringLiteral("TUTORIAL - Cadastro de Pessoas") : QStringLiteral("TUTORIAL"));
    aoClicar(b, [topico] { AbreTutorialFormulario(kFormulario, topico); });
    return b;
}

// The tutorial page of each group, by the group's name or its mark.
int topicoDoGrupo(const QString& nome)
{
    if (nome == QLatin1String("Dados Gerais"))
        return 1;
    if (nome == kDocumentacaoPF || nome == kDocumentacaoPJ)
        return 2;
    static const std::pair<const char*, int> marcas[] = {
        {"(2B)", 3},  {"(2C)", 4},  {"(2D)", 5},  {"(2E)", 6},  {"(2F)", 7},  {"(3A)", 8},  {"(3B)", 9},
        {"(3C)", 10}, {"(3D)", 11}, {"(3E)", 12}, {"(4A)", 13}, {"(4B)", 14}, {"(4C)", 15}, {"(4D)", 16},
        {"(4E)", 17}, {"(2G)", 18}, {"(4F)", 19}};
    for (const auto& [marca, topico] : marcas)
        if (nome.startsWith(QLatin1String(marca)))
            return topico;
    return 0;  // "(4G)" and anything else: no page
}

void montaAjudas(TfrmCadastroPessoas& tela, const QStringList& grupos)
{
    for (const QString& nome : grupos) {
        TfrmCadastroPessoas::Grupo* g = tela.grupo(nome);
        const int topico = topicoDoGrupo(nome);
        if (!g || topico == 0)
            continue;
        if (nome == QLatin1String("Dados Gerais")) {
            // Beside "Alterar Dados Gerais" on the record view's bottom bar.
            if (QBoxLayout* barra = caixaDe(tela.btnAlterarDadosGerais->parentWidget()->layout(),
                                            tela.btnAlterarDadosGerais))
                barra->addWidget(ajuda(tela.btnAlterarDadosGerais->parentWidget(), topico));
            continue;
        }
        if (QFormLayout* form = formulario(g)) {
            auto* linha = new QHBoxLayout;
            linha->addStretch();
            linha->addWidget(ajuda(g->conteudo, topico, nome == kDocumentacaoPJ ? QStringLiteral("PJ") : QString()));
            form->addRow(linha);
        }
    }
    if (auto* acoes = tela.findChild<QWidget*>(QStringLiteral("tsAcoes")))
        if (auto* grade = qobject_cast<QGridLayout*>(acoes->layout()))
            grade->addWidget(ajuda(acoes, 20), grade->rowCount(), 1, Qt::AlignRight);
}

// "Validar CPF" / "Validar CNPJ": the number as the documentation page
// shows it; a wrong one takes the user back to its edit.
void validaDocumento(TfrmCadastroPessoas& tela, int tipo)
{
    const QString grupo = tipo == 1 ? kDocumentacaoPF : kDocumentacaoPJ;
    auto* edicao = tela.findChild<QLineEdit*>(grupo + QStringLiteral("|NO_CNPJ_CPF"));
    const QString numero = SomenteLetrasNumeros((edicao ? edicao->text() : campo(tela, "NO_CNPJ_CPF")).toUpper());
    if (!people::ValidaDocumentoDigitado(tipo, numero, true) && edicao && edicao->isEnabled())
        edicao->setFocus();
}

void montaConsultas(TfrmCadastroPessoas& tela)
{
    using ConsultaWeb = void (*)(const QString&);
    auto porDocumento = [&tela](ConsultaWeb rotina) { return [&tela, rotina] { rotina(campo(tela, "NO_CNPJ_CPF")); }; };

    if (QFormLayout* form = formulario(tela.grupo(kDocumentacaoPF))) {
        QWidget* pai = tela.grupo(kDocumentacaoPF)->conteudo;
        auto* linha = new QHBoxLayout;
        auto* validar = novo<QPushButton>(pai, QStringLiteral("btnValidarCPF"), QStringLiteral("Validar CPF"));
        auto* cpf = novo<QPushButton>(pai, QStringLiteral("btnConsultarCPF"), QStringLiteral("Consultar CPF"));
        auto* suframa = novo<QPushButton>(pai, QStringLiteral("btnConsultarSuframa2"),
                                          QStringLiteral("Consultar SUFRAMA (2)"),
                                          QStringLiteral("Clique no link Consultar Situação Cadastral - Exclusivo "
                                                         "Fornecedor para fazer a consulta"));
        aoClicar(validar, [&tela] { validaDocumento(tela, 1); });
        aoClicar(cpf, porDocumento(ConsultaCPFWeb));
        aoClicar(suframa, porDocumento(ConsultaSuframaWeb));
        linha->addWidget(validar);
        linha->addWidget(cpf);
        linha->addWidget(suframa);
        linha->addStretch();
        form->addRow(linha);
    }

    TfrmCadastroPessoas::Grupo* pj = tela.grupo(kDocumentacaoPJ);
    QFormLayout* form = formulario(pj);
    if (!form)
        return;
    QWidget* pai = pj->conteudo;
    auto* validar = novo<QPushButton>(pai, QStringLiteral("btnValidarCNPJ"), QStringLiteral("Validar CNPJ"));
    auto* cnpj = novo<QPushButton>(pai, QStringLiteral("btnConsultarCNPJ"), QStringLiteral("Consultar CNPJ"));
    auto* ie = novo<QPushButton>(pai, QStringLiteral("btnConsultarIE"), QStringLiteral("Consultar Sintegra"));
    auto* suframa = novo<QPushButton>(pai, QStringLiteral("btnConsultarSuframa"), QStringLiteral("Consultar SUFRAMA (1)"),
                                      QStringLiteral("Clique no link Consultar Situação Cadastral - Exclusivo "
                                                     "Fornecedor para fazer a consulta"));
    auto* ccc = novo<QPushButton>(pai, QStringLiteral("btnConsultarCCC"), QStringLiteral("Consultar CCC"),
                                  QStringLiteral("Consultar Cadastro Centralizado de Contribuinte"));
    auto* simei = novo<QPushButton>(pai, QStringLiteral("btnConsultarSimplesSIMEI"),
                                    QStringLiteral("Consultar Simples / SIMEI"),
                                    QStringLiteral("Consulta Simples Nacional e SIMEI"));
    aoClicar(cnpj, [&tela] {
        const QString numero = campo(tela, "NO_CNPJ_CPF");
        if (!numero.isEmpty()) {
            ConsultaCNPJWeb(numero);
            return;
        }
        // No number yet: the name goes to the company-search page.
        PesquisaCNPJPorNome(campo(tela, "NM_PESSOA"));
        auto* edicao = tela.findChild<QLineEdit*>(kDocumentacaoPJ + QStringLiteral("|NO_CNPJ_CPF"));
        if (edicao && edicao->isEnabled() && !edicao->isReadOnly())
            edicao->setFocus();
    });
    aoClicar(validar, [&tela] { validaDocumento(tela, 2); });
    aoClicar(ie, porDocumento(ConsultaIEWeb));
    aoClicar(suframa, porDocumento(ConsultaSuframaWeb));
    aoClicar(ccc, porDocumento(ConsultaCCCWeb));
    aoClicar(simei, [] { ConsultaSimeiWeb(); });
    auto* linha1 = new QHBoxLayout;
    auto* linha2 = new QHBoxLayout;
    for (QPushButton* b : {validar, cnpj, ie, suframa})
        linha1->addWidget(b);
    for (QPushButton* b : {ccc, simei})
        linha2->addWidget(b);
    linha1->addStretch();
    linha2->addStretch();
    form->addRow(linha1);
    form->addRow(linha2);
}

struct BotoesEmpresa {
    QPushButton* configUninfe = nullptr;
    QPushButton* informacoesSPED = nullptr;
    QPushButton* inscricaoST = nullptr;
    QLabel* qtdeInscricoesST = nullptr;
};

// Runs `acao` each time the watched widget is shown.
class AoMostrar : public QObject {
public:
    AoMostrar(QObject* pai, std::function<void()> acao) : QObject(pai), acao_(std::move(acao)) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            shell::runGuarded(acao_);
        return false;
    }

private:
    std::function<void()> acao_;
};

void contaInscricoesST(TfrmCadastroPessoas& tela, QLabel* contador)
{
    const int id = idPessoa(tela);
    contador->setText(QString::number(id > 0 ? people::ListaInscricoesST(id).size() : 0));
}

BotoesEmpresa montaEmpresa(TfrmCadastroPessoas& tela)
{
    BotoesEmpresa b;
    if (QFormLayout* form = formulario(tela.grupo(kNossaEmpresa))) {
        QWidget* pai = tela.grupo(kNossaEmpresa)->conteudo;
        b.configUninfe = novo<QPushButton>(pai, QStringLiteral("btnConfigUninfe"), QStringLiteral("Configurações do UniNFe"));
        b.informacoesSPED =
            novo<QPushButton>(pai, QStringLiteral("btnInformacoesSPED"), QStringLiteral("Informações para EFD"));
        auto* convenio = novo<QToolButton>(pai, QStringLiteral("Image23"), QStringLiteral("?"),
                                           QStringLiteral("Consultar o Convênio ICMS 52/2017"));
        aoClicar(convenio, [] { AbreTutorialFormulario(kFormularioConvenio, kTopicoConvenio); });
        // The agreement's picture beside its box; the transmitter settings
        // under the number authorised to the XML; the EFD profile last.
        if (!poeAoLado(form, campoDoGrupo(tela, kNossaEmpresa, "ST_CLAU_23_CONV_52_2017"), convenio)) {
            auto* clausula = new QHBoxLayout;
            clausula->addWidget(new QLabel(QStringLiteral("Cláusula 23 do Convênio ICMS 52/2017"), pai));
            clausula->addWidget(convenio);
            clausula->addStretch();
            form->addRow(clausula);
        }
        auto* linhaUninfe = new QHBoxLayout;
        linhaUninfe->addWidget(b.configUninfe);
        linhaUninfe->addStretch();
        form->insertRow(linhaApos(form, campoDoGrupo(tela, kNossaEmpresa, "NO_CNPJ_CPF_XML_NFE")), linhaUninfe);
        auto* linhaEFD = new QHBoxLayout;
        linhaEFD->addWidget(b.informacoesSPED);
        linhaEFD->addStretch();
        form->insertRow(linhaApos(form, campoDoGrupo(tela, kNossaEmpresa, "CD_EMPRESA_SISTEMA_CONTABIL")), linhaEFD);

        aoClicar(b.configUninfe, [&tela] {
            const int id = idPessoa(tela);
            if (id <= 0)
                return;
            people::VerificaConfiguracoesUninfe(id, campo(tela, "NO_CNPJ_CPF"), shared::mainConnection().IBDezeridi);
            abreConfiguracoesUninfe(id);
        });
        aoClicar(b.informacoesSPED, [&tela] {
            const int id = idPessoa(tela);
            if (id <= 0 || jaAberta(QStringLiteral("TfrmInformacoesPessoaSPEDFiscal")))
                return;
            if (auto* t = qobject_cast<TfrmInformacoesPessoaSPEDFiscal*>(abreTela(QStringLiteral("TfrmInformacoesPessoaSPEDFiscal"))))
                t->setEmpresa(id);
        });
    }

    if (QFormLayout* form = formulario(tela.grupo(kDocumentacaoPJ))) {
        QWidget* pai = tela.grupo(kDocumentacaoPJ)->conteudo;
        b.inscricaoST =
            novo<QPushButton>(pai, QStringLiteral("btnInscricaoEstadualST"), QStringLiteral("Inscrições Estaduais / ST"));
        b.qtdeInscricoesST = new QLabel(QStringLiteral("0"), pai);
        b.qtdeInscricoesST->setObjectName(QStringLiteral("lblQtdeInscricoesST"));
        auto* linha = new QHBoxLayout;
        linha->addWidget(b.inscricaoST);
        linha->addWidget(new QLabel(QStringLiteral("Inscrições Estaduais / ST:"), pai));
        linha->addWidget(b.qtdeInscricoesST);
        linha->addStretch();
        form->addRow(linha);
        QLabel* contador = b.qtdeInscricoesST;
        // Entering the page counts again: the registrations may have been
        // kept from another screen meanwhile.
        pai->installEventFilter(new AoMostrar(pai, [&tela, contador] { contaInscricoesST(tela, contador); }));
        aoClicar(b.inscricaoST, [&tela, contador] {
            const int id = idPessoa(tela);
            if (id <= 0 || jaAberta(QStringLiteral("TfrmCadastroInscricaoEstadualEmpresa")))
                return;
            auto* t = qobject_cast<TfrmCadastroInscricaoEstadualEmpresa*>(abreTela(QStringLiteral("TfrmCadastroInscricaoEstadualEmpresa")));
            if (!t)
                return;
            t->setEmpresa(id);
            // The count follows what the dialog kept once it is gone.
            QPointer<QLabel> alvo(contador);
            QObject::connect(t, &QObject::destroyed, contador, [&tela, alvo] {
                if (alvo)
                    contaInscricoesST(tela, alvo);
            });
        });
    }
    return b;
}

void montaIntegracao(TfrmCadastroPessoas& tela)
{
    TfrmCadastroPessoas::Grupo* g = tela.grupo(kIntegracao);
    QFormLayout* form = formulario(g);
    if (!form)
        return;
    QWidget* pai = g->conteudo;
    auto* caixa = new QLabel(QStringLiteral("Integração com o sistema Auvo de Atendimento Externo"), pai);
    caixa->setStyleSheet(QStringLiteral("font-weight: bold"));
    form->insertRow(0, caixa);
    form->insertRow(1, new QLabel(QStringLiteral("Estes recursos permitem incluir e consultar um cliente no sistema "
                                                 "Auvo de Atendimento Externo."),
                                  pai));
    // The key the field-service system keeps for the client.
    auto* externo = new QLineEdit(pai);
    externo->setObjectName(QStringLiteral("edtCodigoExternoAuvo"));
    externo->setReadOnly(true);
    externo->setMaximumWidth(160);
    auto* copiar = novo<QToolButton>(pai, QStringLiteral("btnCopiarCodigoExternoAuvo"), QStringLiteral("Copiar"),
                                     QStringLiteral("Copiar o código externo Auvo"));
    auto* linhaExterno = new QHBoxLayout;
    linhaExterno->addWidget(externo);
    linhaExterno->addWidget(copiar);
    linhaExterno->addStretch();
    form->addRow(QStringLiteral("Código Externo Auvo:"), linhaExterno);
    QObject::connect(tela.dsPadrao, &platform::db::DataSource::dataChanged, externo,
                     [&tela, externo] { externo->setText(campo(tela, "ID_PESSOA")); });
    aoClicar(copiar, [externo] {
        externo->selectAll();
        shared::copyToClipboard(externo->text());
    });

    // The code is typed only after its own unlock button, for a person
    // that has an id (the group has no other unlock button).
    auto* alterar = novo<QToolButton>(pai, QStringLiteral("btnAlterarCodigoSistemaAuvo"), QStringLiteral("Alterar"),
                                      QStringLiteral("Alterar Código Interno Auvo"));
    if (!poeAoLado(form, campoDoGrupo(tela, kIntegracao, "CD_INTERNO_AUVO"), alterar))
        form->addRow(alterar);
    if (g->btnAlterar)
        g->btnAlterar->hide();
    aoClicar(alterar, [&tela] {
        if (idPessoa(tela) > 0)
            tela.Habilita(kIntegracao, true);
    });

    auto* incluir = novo<QPushButton>(pai, QStringLiteral("btnIncluirSistemaAuvo"),
                                      QStringLiteral("Incluir este Cliente no Sistema Auvo"));
    auto* consultar = novo<QPushButton>(pai, QStringLiteral("btnConsultarSistemaAuvo"),
                                        QStringLiteral("Consultar cadastro no Sistema Auvo"));
    auto* linha = new QHBoxLayout;
    linha->addWidget(incluir);
    linha->addWidget(consultar);
    linha->addStretch();
    form->addRow(linha);

    aoClicar(incluir, [&tela] {
        const int id = idPessoa(tela);
        if (id <= 0)
            return;
        salvaSeEditando(tela);
        atualiza(tela, id);
        // The request (or its refusal) ends with a message; the row shows
        // the code as it now stands either way.
        try {
            people::IncluiClienteAuvo(id);
        } catch (...) {
            atualiza(tela, id);
            throw;
        }
        atualiza(tela, id);
    });
    aoClicar(consultar, [&tela] {
        const int id = idPessoa(tela);
        if (id <= 0)
            return;
        salvaSeEditando(tela);
        atualiza(tela, id);
        people::ConsultaClienteAuvo(id);
    });
}

}  // namespace

void MontaConsultasPessoa(TfrmCadastroPessoas& tela)
{
    montaConsultas(tela);
    const BotoesEmpresa empresa = montaEmpresa(tela);
    montaIntegracao(tela);
    // Every group of the register (its page is named after it).
    QStringList grupos{QStringLiteral("Dados Gerais"), kDocumentacaoPF, kDocumentacaoPJ};
    for (QWidget* w : tela.findChildren<QWidget*>())
        if (w->objectName().startsWith(QLatin1Char('(')) && tela.grupo(w->objectName())
            && !grupos.contains(w->objectName()))
            grupos << w->objectName();
    montaAjudas(tela, grupos);

    // The own company's buttons serve only an own company; the count of
    // its substitute registrations follows the person shown.
    auto segue = [&tela, empresa] {
        const bool nossaEmpresa = campo(tela, "CT_EMPRESA") == QLatin1String("S");
        for (QPushButton* b : {empresa.configUninfe, empresa.informacoesSPED, empresa.inscricaoST})
            if (b)
                b->setEnabled(nossaEmpresa);
    };
    QObject::connect(tela.dsPadrao, &platform::db::DataSource::dataChanged, &tela, [&tela, empresa, segue](int coluna) {
        segue();
        if (coluna < 0 && empresa.qtdeInscricoesST)
            contaInscricoesST(tela, empresa.qtdeInscricoesST);
    });
    QObject::connect(tela.dsPadrao, &platform::db::DataSource::stateChanged, &tela, segue);
    segue();
}

}  // namespace people::forms
