#include "commercial/forms/UnDuplicaDocumento.h"
#include "shared/UnDatas.h"

#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "shared/UnSeleciona.h"
#include "shared/UnValoresNatureza.h"
#include "shell/forms/Application.h"
#include "shell/forms/FormRegistry.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

QCheckBox* marcaCopia(const char* nome, const char* texto, bool marcada)
{
    auto* c = new QCheckBox(QString::fromUtf8(texto));
    c->setObjectName(QString::fromLatin1(nome));
    c->setChecked(marcada);
    return c;
}

QDateEdit* dataCopia(const char* nome)
{
    auto* d = new QDateEdit;
    d->setObjectName(QString::fromLatin1(nome));
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    d->setCalendarPopup(true);
    d->setDate(shared::hoje());
    return d;
}

void preencheNaturezas(QComboBox* combo, const commercial::OpcoesLista& opcoes)
{
    combo->clear();
    for (const commercial::OpcaoLista& o : opcoes)
        combo->addItem(o.texto, o.chave);
}

}  // namespace

TfrmDuplicaDocumento::TfrmDuplicaDocumento(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmDuplicaDocumento"));
    setWindowTitle(QStringLiteral("Copiar Documento"));
    setAttribute(Qt::WA_DeleteOnClose, false);

    auto* coluna = new QVBoxLayout(this);
    auto* titulo = new QLabel(QStringLiteral("AVISO IMPORTANTE"));
    QFont negrito = titulo->font();
    negrito.setBold(true);
    titulo->setFont(negrito);
    coluna->addWidget(titulo);
    auto* texto = new QLabel(QStringLiteral(
        "Esta rotina irá copiar este documento e gerar um novo documento, fazendo as alterações abaixo:"));
    texto->setWordWrap(true);
    coluna->addWidget(texto);

    RxDBLookupCombo9 = new QComboBox;
    RxDBLookupCombo9->setObjectName(QStringLiteral("RxDBLookupCombo9"));
    RxDBLookupCombo2 = new QComboBox;
    RxDBLookupCombo2->setObjectName(QStringLiteral("RxDBLookupCombo2"));
    RxDBLookupCombo2->setMinimumContentsLength(30);
    btnPesquisarNaturezaOperacao = new QPushButton(QStringLiteral("Pesquisar"));
    btnPesquisarNaturezaOperacao->setObjectName(QStringLiteral("btnPesquisarNaturezaOperacao"));
    auto* natureza = new QHBoxLayout;
    natureza->addWidget(RxDBLookupCombo9);
    natureza->addWidget(RxDBLookupCombo2, 1);
    natureza->addWidget(btnPesquisarNaturezaOperacao);
    edtEmissao = dataCopia("edtEmissao");
    edtSaidaEntrada = dataCopia("edtSaidaEntrada");
    auto* datas = new QHBoxLayout;
    datas->addWidget(edtEmissao);
    datas->addWidget(new QLabel(QStringLiteral("Entrada/Saida")));
    datas->addWidget(edtSaidaEntrada);
    datas->addStretch();
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Nat. Operação"), natureza);
    form->addRow(QStringLiteral("Emissão"), datas);
    coluna->addLayout(form);

    ckAtualizaVencto = marcaCopia("ckAtualizaVencto", "Atualizar vencimento das parcelas do documento que será criado", true);
    ckbCancelarPendencia = marcaCopia("ckbCancelarPendencia",
                                      "Cancelar as pendências de estoque e financeiras do documento original", true);
    ckbComposicao = marcaCopia("ckbComposicao", "Usar a composição dos produtos para gerar o novo documento", false);
    ckbIntegridadeDoc = marcaCopia("ckbIntegridadeDoc",
                                   "Verificar a integridade entre o documento de origem e o documento gerado", false);
    ckCopiarParcelas = marcaCopia("ckCopiarParcelas", "Copiar as parcelas para pagamento inclusive as já baixadas", false);
    ckbIncluirSaldoProduto = marcaCopia("ckbIncluirSaldoProduto",
                                        "Incluir apenas os produtos que faltam nos documentos já gerados", false);
    ckbNaoCopiarReferenciaDocOrigem = marcaCopia("ckbNaoCopiarReferenciaDocOrigem",
                                                 "Não copiar as referências do documento de origem", false);
    ckbNaoCriarVinculoDocOrigem = marcaCopia("ckbNaoCriarVinculoDocOrigem", "Não criar vínculo com o documento de origem",
                                             false);
    ckbUsarProdutoSubstitutoEstoque = marcaCopia("ckbUsarProdutoSubstitutoEstoque",
                                                 "Usar o Produto Substituto para fazer a entrada no estoque", false);
    for (QCheckBox* c : {ckAtualizaVencto, ckbCancelarPendencia, ckbComposicao, ckbIntegridadeDoc, ckCopiarParcelas,
                         ckbIncluirSaldoProduto, ckbNaoCopiarReferenciaDocOrigem, ckbNaoCriarVinculoDocOrigem,
                         ckbUsarProdutoSubstitutoEstoque})
        coluna->addWidget(c);

    ceConvertMoeda = new QLineEdit(QStringLiteral("1,0000"));
    ceConvertMoeda->setObjectName(QStringLiteral("ceConvertMoeda"));
    ceConvertMoeda->setAlignment(Qt::AlignRight);
    auto* fator = new QFormLayout;
    fator->addRow(QStringLiteral("Multiplicar todos os valores monetários por"), ceConvertMoeda);
    coluna->addLayout(fator);

    progresso = new QProgressBar;
    progresso->setObjectName(QStringLiteral("pbProgresso"));
    progresso->setRange(0, 13);
    progresso->setVisible(false);
    coluna->addWidget(progresso);

    BtnGerarCopias = new QPushButton(QStringLiteral("Gerar a Cópia"));
    BtnGerarCopias->setObjectName(QStringLiteral("BtnGerarCopias"));
    BtnGerarCopias->setToolTip(QStringLiteral("Alt+D"));
    btnFechar = new QPushButton(QStringLiteral("Fechar"));
    btnFechar->setObjectName(QStringLiteral("btnFechar"));
    btnFechar->setToolTip(QStringLiteral("Alt+F / Esc"));
    BtnGerarCopias->setAutoDefault(false);
    btnFechar->setAutoDefault(false);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(BtnGerarCopias);
    botoes->addWidget(btnFechar);
    coluna->addLayout(botoes);

    tmFechaAutomatico = new QTimer(this);
    tmFechaAutomatico->setSingleShot(true);
    tmFechaAutomatico->setInterval(0);
    connect(tmFechaAutomatico, &QTimer::timeout, this, [this] {
        progresso->setValue(0);
        accept();
    });

    auto& tr = commercial::transacaoTelas();
    preencheNaturezas(RxDBLookupCombo9, commercial::NaturezasCopia(tr, true));
    preencheNaturezas(RxDBLookupCombo2, commercial::NaturezasCopia(tr, false));

    connect(RxDBLookupCombo9, &QComboBox::currentIndexChanged, this,
            [this] { shell::runGuarded([this] { RxDBLookupCombo9Change(); }); });
    connect(RxDBLookupCombo2, &QComboBox::currentIndexChanged, this,
            [this] { shell::runGuarded([this] { RxDBLookupCombo2Change(); }); });
    connect(btnPesquisarNaturezaOperacao, &QPushButton::clicked, this,
            [this] { shell::runGuarded([this] { btnPesquisarNaturezaOperacaoClick(); }); });
    connect(BtnGerarCopias, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { BtnGerarCopiasClick(); }); });
    connect(btnFechar, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmDuplicaDocumento::aplicaPreparacao(const commercial::PreparacaoCopia& p)
{
    defineNatureza(p.idNatSugerida);
    if (p.emissao.isValid())
        edtEmissao->setDate(p.emissao);
    if (p.saidaEntrada.isValid())
        edtSaidaEntrada->setDate(p.saidaEntrada);
    sSerieNF = p.serie;
    sNoNota = p.numero;
    ItDuplicaAutomatico = p.automatico ? QStringLiteral("S") : QStringLiteral("N");
    ckbComposicao->setChecked(p.composicao);
    ckbIntegridadeDoc->setChecked(p.integridade);
    ckCopiarParcelas->setChecked(p.copiarParcelas);
    ckbIncluirSaldoProduto->setChecked(p.incluirSaldoProduto);
}

void TfrmDuplicaDocumento::defineNatureza(int idNatOperacao)
{
    const int indice = RxDBLookupCombo9->findData(idNatOperacao);
    if (indice >= 0 && indice != RxDBLookupCombo9->currentIndex())
        RxDBLookupCombo9->setCurrentIndex(indice);
    else
        RxDBLookupCombo9Change();
}

int TfrmDuplicaDocumento::naturezaEscolhida() const { return RxDBLookupCombo9->currentData().toInt(); }

void TfrmDuplicaDocumento::RxDBLookupCombo9Change()
{
    if (trocando_)
        return;
    const int id = naturezaEscolhida();
    trocando_ = true;
    RxDBLookupCombo2->setCurrentIndex(RxDBLookupCombo2->findData(id));
    trocando_ = false;
    if (id <= 0)
        return;
    // The type decides three of the ticks.
    ckbUsarProdutoSubstitutoEstoque->setChecked(RetornaNatOperacaoUsarProdSubstituto(id) == QLatin1String("S"));
    ckbNaoCopiarReferenciaDocOrigem->setChecked(RetornaNatOperacaoNaoCopiarRefDocOrigem(id) == QLatin1String("S"));
    ckbNaoCriarVinculoDocOrigem->setChecked(RetornaNatOperacaoNaoCriarVinculoOrigem(id) == QLatin1String("S"));
}

void TfrmDuplicaDocumento::RxDBLookupCombo2Change()
{
    if (trocando_)
        return;
    const int indice = RxDBLookupCombo9->findData(RxDBLookupCombo2->currentData());
    if (indice >= 0)
        RxDBLookupCombo9->setCurrentIndex(indice);
}

void TfrmDuplicaDocumento::btnPesquisarNaturezaOperacaoClick()
{
    if (const int id = SelecionaNaturezaOperacao(); id > 0)
        defineNatureza(id);
}

commercial::OpcoesCopiaDocumento TfrmDuplicaDocumento::opcoes() const
{
    commercial::OpcoesCopiaDocumento o;
    o.idNatDestino = naturezaEscolhida();
    o.emissao = edtEmissao->date();
    o.saidaEntrada = edtSaidaEntrada->date();
    o.atualizaVencimento = ckAtualizaVencto->isChecked();
    o.cancelarPendencia = ckbCancelarPendencia->isChecked();
    o.composicao = ckbComposicao->isChecked();
    o.integridade = ckbIntegridadeDoc->isChecked();
    o.copiarParcelas = ckCopiarParcelas->isChecked();
    o.incluirSaldoProduto = ckbIncluirSaldoProduto->isChecked();
    o.naoCopiarReferencia = ckbNaoCopiarReferenciaDocOrigem->isChecked();
    o.naoCriarVinculo = ckbNaoCriarVinculoDocOrigem->isChecked();
    o.usarProdutoSubstituto = ckbUsarProdutoSubstitutoEstoque->isChecked();
    o.fator = platform::Decimal::parseBrazilian(ceConvertMoeda->text()).value_or(platform::Decimal(1));
    o.serieOrigem = sSerieNF;
    o.numeroOrigem = sNoNota;
    o.usuario = usuario;
    return o;
}

void TfrmDuplicaDocumento::BtnGerarCopiasClick()
{
    if (copiou || ID_NF == 0)
        return;
    if (!platform::Decimal::parseBrazilian(ceConvertMoeda->text())) {
        platform::ui::showWarning(QStringLiteral("Informe o fator como um número (1,0000)."));
        ceConvertMoeda->setFocus();
        throw platform::SilentAbort();
    }
    // The bar is reset and hidden however the copy ends.
    struct Barra {
        QProgressBar* b;
        ~Barra()
        {
            b->setValue(0);
            b->setVisible(false);
        }
    } barra{progresso};
    progresso->setValue(0);
    progresso->setVisible(true);
    ID_PROXIMA_NF = commercial::CopiaDocumento(ID_NF, opcoes(), [this] {
        progresso->setValue(progresso->value() + 1);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    });
    copiou = true;
    if (ItDuplicaAutomatico != QLatin1String("S")) {
        platform::ui::showInfo(QStringLiteral("Procedimento executado com sucesso !"));
        accept();
    } else {
        tmFechaAutomatico->start();
    }
}

void TfrmDuplicaDocumento::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (ativado_)
        return;
    ativado_ = true;
    if (ItDuplicaAutomatico == QLatin1String("S"))
        QTimer::singleShot(0, this, [this] { shell::runGuarded([this] { BtnGerarCopiasClick(); }); });
}

void TfrmDuplicaDocumento::keyPressEvent(QKeyEvent* e)
{
    if (e->modifiers() == Qt::AltModifier && e->key() == Qt::Key_D) {
        shell::runGuarded([this] { BtnGerarCopiasClick(); });
        return;
    }
    if (e->modifiers() == Qt::AltModifier && e->key() == Qt::Key_F) {
        reject();
        return;
    }
    QDialog::keyPressEvent(e);  // Esc closes
}

namespace commercial::forms {

void installDuplicaDocumento()
{
    shell::registerForm(QStringLiteral("TfrmDuplicaDocumento"),
                        [](QWidget* parent) -> QWidget* { return new TfrmDuplicaDocumento(parent); });
}

}  // namespace commercial::forms
