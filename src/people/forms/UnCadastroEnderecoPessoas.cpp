#include "people/forms/UnCadastroEnderecoPessoas.h"
#include "shared/UnProgressoGeral.h"
#include "shared/UnTutorial.h"

#include "shell/forms/UnRegistroAlteracoesDados.h"
#include "people/UnEnderecoPessoa.h"
#include "shell/forms/BotoesTela.h"

#include "data/UnDmDezeridi.h"
#include "people/UnCadastroPessoa.h"
#include "people/UnRegrasPessoa.h"
#include "people/UnImpressaoEnvelope.h"
#include "people/UnTabelasPessoa.h"
#include "people/forms/UnCadastroPessoas.h"
#include "people/forms/UnPesquisarCEP.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/db/DataSet.h"
#include "platform/ui/FieldBinder.h"
#include "shared/MainConnection.h"
#include "shared/UnMapas.h"
#include "shell/forms/Application.h"
#include "shell/forms/FormRegistry.h"
#include "shell/forms/UnClassePrincipal.h"
#include "shell/forms/UnMenuPrincipal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

using platform::Decimal;
using platform::db::DataSet;
using platform::db::DataSetState;

namespace {

bool editando(const DataSet* ds)
{
    return ds && (ds->state() == DataSetState::Edit || ds->state() == DataSetState::Insert);
}

// The CEP as typed, without the mask's literals.
QString digitosCEP(const QString& texto)
{
    QString s = texto;
    s.remove(QLatin1Char('-')).remove(QLatin1Char('.'));
    return s.trimmed();
}

QPushButton* botaoEndereco(const char* nome, const QString& texto)
{
    auto* b = new QPushButton(texto);
    b->setObjectName(QLatin1String(nome));
    return b;
}

// The red mark of the fields an NF-e needs.
QWidget* obrigatorioEndereco(QWidget* campo)
{
    auto* w = new QWidget;
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(campo);
    auto* marca = new QLabel(QStringLiteral("<font color=red>*</font>"));
    marca->setToolTip(QStringLiteral("Informação obrigatória para NF-e"));
    l->addWidget(marca);
    return w;
}

}  // namespace

// --- the zoom dialog -----------------------------------------------------------------

const std::vector<std::pair<QString, Decimal>>& TfrmAjustarZoomEnderecoPessoa::visoes()
{
    static const std::vector<std::pair<QString, Decimal>> v = {
        {QStringLiteral("Visão do Continente"), Decimal::fromSql(QStringLiteral("3.50"))},
        {QStringLiteral("Visão do País"), Decimal::fromSql(QStringLiteral("5.00"))},
        {QStringLiteral("Visão do Estado"), Decimal::fromSql(QStringLiteral("7.75"))},
        {QStringLiteral("Visão da Cidade"), Decimal::fromSql(QStringLiteral("11.75"))},
        {QStringLiteral("Visão do Bairro"), Decimal::fromSql(QStringLiteral("15.75"))},
        {QStringLiteral("Visão da Quadra"), Decimal::fromSql(QStringLiteral("18.75"))},
        {QStringLiteral("Visão do Imóvel"), Decimal::fromSql(QStringLiteral("20.50"))},
    };
    return v;
}

TfrmAjustarZoomEnderecoPessoa::TfrmAjustarZoomEnderecoPessoa(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAjustarZoomEnderecoPessoa"));
    setWindowTitle(QStringLiteral("Ajustar o Zoom do Mapa"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    auto* l = new QVBoxLayout(this);
    for (const auto& [texto, zoom] : visoes()) {
        auto* b = new QPushButton(texto, this);
        connect(b, &QPushButton::clicked, this, [this, z = zoom] {
            it_cValorZoom = z;
            accept();
        });
        l->addWidget(b);
    }
    auto* fechar = new QPushButton(QStringLiteral("&Fechar"), this);
    connect(fechar, &QPushButton::clicked, this, &QDialog::reject);
    l->addWidget(fechar);
}

// --- the addresses form -------------------------------------------------------------

TfrmCadastroEnderecoPessoas::TfrmCadastroEnderecoPessoas(QWidget* parent) : TfrmCadastroPadrao(parent)
{
    setObjectName(QStringLiteral("frmCadastroEnderecoPessoas"));
    setWindowTitle(QStringLiteral("Endereços"));
    resize(720, 480);
    if (DmDezeridi)
        NomeDataSet = &DmDezeridi->IBQ_EnderecosPessoas;
    binder_ = new platform::ui::FieldBinder(dsPadrao, this);

    auto edit = [this](const char* nome, const char* campo) {
        auto* e = new QLineEdit;
        e->setObjectName(QLatin1String(nome));
        if (campo)
            binder_->bind(e, QLatin1String(campo));
        return e;
    };
    auto flag = [this](const QString& texto, const char* campo) {
        auto* c = new QCheckBox(texto);
        c->setObjectName(QLatin1String(campo));
        binder_->bind(c, QLatin1String(campo));
        return c;
    };

    // 1. Dados Gerais
    auto* geral = new QWidget;
    geral->setObjectName(QStringLiteral("TabSheet1"));
    auto* lg = new QVBoxLayout(geral);
    auto* f = new QFormLayout;
    lg->addLayout(f);
    // The CEP edit is not bound: its text carries the mask's hyphen, the
    // field only the 8 digits.
    DBEdit1 = edit("DBEdit1", nullptr);
    DBEdit1->setMaxLength(10);
    DBEdit1->setMaximumWidth(120);
    sbCEP2 = botaoEndereco("sbCEP2", QStringLiteral("Pesquisar CEP"));
    auto* linhaCep = new QHBoxLayout;
    linhaCep->addWidget(obrigatorioEndereco(DBEdit1));
    linhaCep->addWidget(sbCEP2);
    linhaCep->addStretch();
    f->addRow(QStringLiteral("CEP"), linhaCep);
    cbCidade = new QComboBox;
    cbCidade->setObjectName(QStringLiteral("cbCidade"));
    cbCidade->setMinimumContentsLength(30);
    binder_->bind(cbCidade, QStringLiteral("ID_CIDADE"));
    Btn_TipoProduto = botaoEndereco("Btn_TipoProduto", QStringLiteral("+"));
    Btn_TipoProduto->setToolTip(QStringLiteral("Incluir uma Nova Cidade"));
    btnConsultarCidade = botaoEndereco("btnConsultarCidade", QStringLiteral("..."));
    btnConsultarCidade->setToolTip(QStringLiteral("Consultar Cidade"));
    auto* linhaCidade = new QHBoxLayout;
    linhaCidade->addWidget(obrigatorioEndereco(cbCidade));
    linhaCidade->addWidget(Btn_TipoProduto);
    linhaCidade->addWidget(btnConsultarCidade);
    linhaCidade->addStretch();
    f->addRow(QStringLiteral("Cidade"), linhaCidade);
    edtLogradouro = edit("edtLogradouro", "NM_LOGRADOURO");
    f->addRow(QStringLiteral("Endereço"), obrigatorioEndereco(edtLogradouro));
    edtNumero = edit("edtNumero", "DS_NUMERO");
    f->addRow(QStringLiteral("Número"), obrigatorioEndereco(edtNumero));
    edtComplemento = edit("edtComplemento", "DS_COMPLEMENTO");
    f->addRow(QStringLiteral("Complemento"), edtComplemento);
    edtBairro = edit("edtBairro", "NM_BAIRRO");
    f->addRow(QStringLiteral("Bairro"), obrigatorioEndereco(edtBairro));
    auto* uso = new QGroupBox(QStringLiteral("Utilização do Endereço"));
    auto* lu = new QHBoxLayout(uso);
    lu->addWidget(obrigatorioEndereco(flag(QStringLiteral("Faturamento"), "ST_FATURA")));
    lu->addWidget(obrigatorioEndereco(flag(QStringLiteral("Entrega / Prestação"), "ST_ENTREGA")));
    lu->addWidget(obrigatorioEndereco(flag(QStringLiteral("Cobrança"), "ST_COBRANCA")));
    lu->addWidget(flag(QStringLiteral("Correspondência"), "ST_CORRESP"));
    auto* tipo = new QGroupBox(QStringLiteral("Tipo de Endereço"));
    auto* lt = new QHBoxLayout(tipo);
    lt->addWidget(flag(QStringLiteral("Comercial"), "ST_COMERCIAL"));
    lt->addWidget(flag(QStringLiteral("Residencial"), "ST_RESIDENCIAL"));
    lt->addWidget(flag(QStringLiteral("Cônjuge"), "ST_CONJUGE"));
    lg->addWidget(uso);
    lg->addWidget(tipo);
    lg->addStretch();

    pcPaginas = new QTabWidget;
    pcPaginas->setObjectName(QStringLiteral("pcPaginas"));
    pcPaginas->addTab(geral, QStringLiteral("1.Dados Gerais"));

    // 2. Dados Adicionais
    auto* adicionais = new QWidget;
    auto* fa = new QFormLayout(adicionais);
    auto* referencia = new QPlainTextEdit;
    referencia->setObjectName(QStringLiteral("TXT_REFERENCIA"));
    binder_->bind(referencia, QStringLiteral("TXT_REFERENCIA"));
    fa->addRow(QStringLiteral("Ponto de Referência:"), referencia);
    auto* tempo = new QHBoxLayout;
    tempo->addWidget(edit("edtTempoEndereco", "QT_TEMPO_ENDERECO"));
    tempo->addWidget(new QLabel(QStringLiteral("Anos")));
    fa->addRow(QStringLiteral("Tempo neste Endereço:"), tempo);
    auto* imovel = new QComboBox;
    imovel->setObjectName(QStringLiteral("TP_IMOVEL"));
    imovel->addItem(QStringLiteral("Próprio"), QStringLiteral("P"));
    imovel->addItem(QStringLiteral("Alugado"), QStringLiteral("A"));
    imovel->addItem(QStringLiteral("Outros"), QStringLiteral("O"));
    binder_->bind(imovel, QStringLiteral("TP_IMOVEL"));
    fa->addRow(QStringLiteral("Tipo do Imóvel"), imovel);
    cbPracaPagto = new QComboBox;
    cbPracaPagto->setObjectName(QStringLiteral("cbPracaPagto"));
    cbPracaPagto->setMinimumContentsLength(30);
    binder_->bind(cbPracaPagto, QStringLiteral("ID_PRACA_PAGTO"));
    fa->addRow(QStringLiteral("Praça de pagamento para os boletos de cobrança:"), cbPracaPagto);
    pcPaginas->addTab(adicionais, QStringLiteral("2.Dados Adicionais"));

    // 3. Dados da Obra
    auto* obra = new QWidget;
    auto* fo = new QFormLayout(obra);
    fo->addRow(new QLabel(QStringLiteral("Estes dados serão utilizados na NFS-e Nacional para identificação da obra e são "
                                         "obrigatórios para alguns tipos de serviços.")));
    fo->addRow(QStringLiteral("Número de Identificação da Obra"), edit("edtObra", "CD_IDENTIFICACAO_OBRA"));
    fo->addRow(new QLabel(QStringLiteral("Obs: informe o Cadastro Nacional de Obras (CNO) ou Cadastro Específico do INSS (CEI).")));
    fo->addRow(QStringLiteral("Inscrição Imobiliária Fiscal"), edit("edtInscImobiliaria", "CD_INSC_IMOBILIARIA_FISCAL"));
    fo->addRow(new QLabel(QStringLiteral("Obs: informe o código fornecido pela prefeitura para a identificação da obra ou "
                                         "para fins de recolhimento do IPTU.")));
    pcPaginas->addTab(obra, QStringLiteral("3.Dados da Obra"));

    // 4. Mapa GPS
    auto* mapa = new QWidget;
    auto* fm = new QFormLayout(mapa);
    edtLatitude = edit("edtLatitude", "NO_LATITUDE_MAP");
    edtLongitude = edit("edtLongitude", "NO_LONGITUDE_MAP");
    edtZoom = edit("edtZoom", "VL_ZOOM_MAP");
    fm->addRow(QStringLiteral("Latitude"), edtLatitude);
    fm->addRow(QStringLiteral("Longitude"), edtLongitude);
    fm->addRow(QStringLiteral("Zoom"), edtZoom);
    btnDefinirCoordenadaEndereco = botaoEndereco("btnDefinirCoordenadaEndereco", QStringLiteral("Definir Coordenadas do Endereço"));
    btnAjustarZoom = botaoEndereco("btnAjustarZoom", QStringLiteral("Ajustar o Zoom"));
    btnMostrarMapaGPS = botaoEndereco("btnMostrarMapaGPS", QStringLiteral("Mostrar Mapa GPS"));
    for (QPushButton* b : {btnDefinirCoordenadaEndereco, btnAjustarZoom, btnMostrarMapaGPS})
        fm->addRow(b);
    pcPaginas->addTab(mapa, QStringLiteral("4.Mapa GPS"));

    // 5. Ações
    auto* acoes = new QWidget;
    auto* la = new QVBoxLayout(acoes);
    btnImprimeEnvelope = botaoEndereco("btnImprimeEnvelope", QStringLiteral("Imprimir Envelope"));
    Btn_ImprimirEtiqueta = botaoEndereco("Btn_ImprimirEtiqueta", QStringLiteral("Imprimir Etiqueta"));
    BitBtn2 = botaoEndereco("BitBtn2", QStringLiteral("Atualizar Endereço pelo CEP"));
    btnVerMapa = botaoEndereco("btnVerMapa", QStringLiteral("Ver no Mapa"));
    btnConsultarLogEvento = botaoEndereco("btnConsultarLogEvento", QStringLiteral("Consultar Log de Eventos"));
    for (QPushButton* b : {btnImprimeEnvelope, Btn_ImprimirEtiqueta, BitBtn2, btnVerMapa, btnConsultarLogEvento})
        la->addWidget(b);
    la->addStretch();
    pcPaginas->addTab(acoes, QStringLiteral("5.Ações"));

    auto* ficha = new QWidget;
    ficha->setObjectName(QStringLiteral("tsFicha"));
    auto* lf = new QVBoxLayout(ficha);
    lf->addWidget(pcPaginas);
    auto* rodape = new QHBoxLayout;
    Image2 = new QToolButton;
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setText(QStringLiteral("?"));
    Image2->setToolTip(QStringLiteral("TUTORIAL - Cadastro de Pessoas - Endereços"));
    rodape->addWidget(Image2);
    rodape->addStretch();
    BitBtn1 = botaoEndereco("BitBtn1", QStringLiteral("&Fechar"));
    rodape->addWidget(BitBtn1);
    lf->addLayout(rodape);
    pc->addTab(ficha, QStringLiteral("Ficha"));

    DBGrid1 = montaTabela(QStringLiteral("Tabela"), [this] { ExibeFicha(); });

    // The CEP edit shows the field; typing puts the address into edit.
    // A field written (the CEP itself, by the lookup) shows it without
    // taking it as the record's CEP: only another row, a state change or
    // entering the edit does, so a typed CEP is still looked up.
    connect(dsPadrao, &platform::db::DataSource::dataChanged, this, [this](int coluna) { mostraCEP(coluna < 0); });
    connect(dsPadrao, &platform::db::DataSource::stateChanged, this, [this] { mostraCEP(true); });
    connect(dsPadrao, &platform::db::DataSource::updateRecord, this, [this] { escreveCEP(); });
    connect(DBEdit1, &QLineEdit::textEdited, this, [this] {
        DataSet* d = ds();
        if (d && d->active() && d->state() == DataSetState::Browse && dsPadrao->autoEdit) {
            // Entering edit shows the record again: the typing stays.
            const QString digitado = DBEdit1->text();
            const QSignalBlocker bloqueio(DBEdit1);
            const struct Restaura {
                QLineEdit* e;
                QString t;
                ~Restaura() { e->setText(t); }
            } restaura{DBEdit1, digitado};
            if (d->isEmpty())
                d->insert();
            else
                d->edit();
        }
    });
    connect(DBEdit1, &QLineEdit::editingFinished, this, [this] { shell::runGuarded([this] { cepSaiu(); }); });

    auto guarda = [this](QPushButton* b, std::function<void()> acao) {
        connect(b, &QPushButton::clicked, this, [acao = std::move(acao)] { shell::runGuarded(acao); });
    };
    guarda(sbCEP2, [this] {
        // One search at a time, brought forward when open.
        auto* tela = qobject_cast<TfrmPesquisarCEP*>(abreTela(QStringLiteral("TfrmPesquisarCEP")));
        if (!tela)
            return;
        tela->setEnderecos(this);
        pesquisaCEP = tela;
    });
    guarda(Btn_TipoProduto, [this] { abreCidades(true); });
    guarda(btnConsultarCidade, [this] { abreCidades(false); });
    guarda(btnDefinirCoordenadaEndereco, [this] { definirCoordenadas(); });
    guarda(btnAjustarZoom, [this] { ajustarZoom(); });
    guarda(btnMostrarMapaGPS, [this] { mostrarMapaGPS(); });
    guarda(btnImprimeEnvelope, [this] { imprime(people::TipoImpressaoEnvelope::Envelope); });
    guarda(Btn_ImprimirEtiqueta, [this] { imprime(people::TipoImpressaoEnvelope::Etiqueta); });
    guarda(BitBtn2, [this] { pc_LocalizarCEP_ViaCEPAPI(digitosCEP(DBEdit1->text())); });
    guarda(btnVerMapa, [this] { verNoMapa(); });
    guarda(btnConsultarLogEvento, [this] { consultaLog(); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { janela()->close(); });
    connect(Image2, &QToolButton::clicked, this, [] {
        shell::runGuarded([] { AbreTutorialFormulario(QStringLiteral("frmCadastroEnderecoPessoas"), 1); });
    });
}

TfrmCadastroEnderecoPessoas::~TfrmCadastroEnderecoPessoas()
{
    if (dsPadrao)
        disconnect(dsPadrao, nullptr, this, nullptr);
    // The search goes with the addresses it writes into.
    if (pesquisaCEP)
        pesquisaCEP->btnFecharClick();
}

DataSet* TfrmCadastroEnderecoPessoas::ds() const { return dsPadrao ? dsPadrao->dataSet() : nullptr; }

int TfrmCadastroEnderecoPessoas::idEndereco() const
{
    DataSet* d = ds();
    return d && d->active() && !d->isEmpty() ? d->fieldValue(QStringLiteral("ID_END_PESSOA")).toInt() : 0;
}

QString TfrmCadastroEnderecoPessoas::cepDoRegistro() const
{
    DataSet* d = ds();
    const bool ativo = d && d->active() && d->fieldIndex(QStringLiteral("NO_CEP")) >= 0;
    return ativo && !d->isEmpty() ? d->fieldValue(QStringLiteral("NO_CEP")).toString().trimmed() : QString();
}

void TfrmCadastroEnderecoPessoas::mostraCEP(bool registro)
{
    DataSet* d = ds();
    if (verificandoCEP_)
        return;
    const bool ativo = d && d->active() && d->fieldIndex(QStringLiteral("NO_CEP")) >= 0;
    const QString cep = cepDoRegistro();
    // What the record holds: leaving the edit without a change asks nothing.
    if (registro)
        ITcep = cep;
    // While the user types, the text stays as typed.
    if (DBEdit1->hasFocus() && digitosCEP(DBEdit1->text()) != cep && editando(d))
        return;
    DBEdit1->setText(people::FormataCEPEnvelope(cep));
    DBEdit1->setReadOnly(!ativo);
}

bool TfrmCadastroEnderecoPessoas::eventFilter(QObject* objeto, QEvent* evento)
{
    // Entering the CEP edit (the base's filter on the application sees it
    // too): the CEP the user starts from.
    if (objeto == DBEdit1 && evento->type() == QEvent::FocusIn && !verificandoCEP_)
        ITcep = cepDoRegistro();
    return TfrmCadastroPadrao::eventFilter(objeto, evento);
}

void TfrmCadastroEnderecoPessoas::escreveCEP()
{
    DataSet* d = ds();
    if (!editando(d))
        return;
    const QString cep = digitosCEP(DBEdit1->text());
    if (d->fieldValue(QStringLiteral("NO_CEP")).toString().trimmed() != cep)
        d->setFieldValue(QStringLiteral("NO_CEP"), cep.isEmpty() ? QVariant() : QVariant(cep));
}

void TfrmCadastroEnderecoPessoas::cepSaiu()
{
    if (verificandoCEP_)
        return;
    const QString cep = digitosCEP(DBEdit1->text());
    if (cep.isEmpty())
        return;
    if (cep.size() != 8) {
        verificandoCEP_ = true;
        platform::ui::showWarning(QStringLiteral("CEP inválido"));
        verificandoCEP_ = false;
        DBEdit1->setFocus();
        return;
    }
    escreveCEP();
    if (cep == ITcep)
        return;
    ITcep = cep;
    // With no postal-code service set the lookup says so and where it is
    // set; the CEP is kept and the user goes on to the city and the street.
    pc_LocalizarCEP_ViaCEPAPI(cep);
}

bool TfrmCadastroEnderecoPessoas::pc_LocalizarCEP_ViaCEPAPI(const QString& pc_sCEP)
{
    DataSet* d = ds();
    if (!d || !d->active())
        return false;
    binder_->commitAll();
    verificandoCEP_ = true;
    bool achou = false;
    try {
        achou = people::LocalizaCEPEndereco(*d, pc_sCEP, &municipios_);
    } catch (...) {
        verificandoCEP_ = false;
        throw;
    }
    verificandoCEP_ = false;
    CarregaCidades();
    binder_->refresh();
    mostraCEP();
    if (!achou) {
        cbCidade->setFocus();
        return false;
    }
    pcPaginas->setCurrentIndex(0);
    focaDepoisDoCEP();
    return true;
}

bool TfrmCadastroEnderecoPessoas::AplicaCEP(const QString& cep)
{
    DataSet* d = ds();
    if (!d || !d->active())
        return false;
    if (d->state() == DataSetState::Browse) {
        if (d->isEmpty())
            d->insert();
        else
            d->edit();
    }
    d->setFieldValue(QStringLiteral("NO_CEP"), cep);
    ITcep = cep;
    mostraCEP();
    return pc_LocalizarCEP_ViaCEPAPI(cep);
}

void TfrmCadastroEnderecoPessoas::focaDepoisDoCEP()
{
    if (!edtLogradouro->text().trimmed().isEmpty())
        edtNumero->setFocus();
    else
        edtLogradouro->setFocus();
}

void TfrmCadastroEnderecoPessoas::CarregaCidades()
{
    const people::ItensLista cidades = people::ListaCidadesUF(shared::mainConnection().IBTransaction);
    const QSignalBlocker b1(cbCidade), b2(cbPracaPagto);
    cbCidade->clear();
    cbPracaPagto->clear();
    cbPracaPagto->addItem(QStringLiteral("<Nenhuma>"), QVariant());
    for (const people::ItemLista& i : cidades) {
        cbCidade->addItem(i.texto, i.chave);
        cbPracaPagto->addItem(i.texto, i.chave);
    }
    binder_->refresh();
    mostraCEP();
}

void TfrmCadastroEnderecoPessoas::salvaSeEditando()
{
    DataSet* d = ds();
    if (!editando(d))
        return;
    TfrmClassePrincipal* mw = principal();
    if (!mw)
        throw platform::SilentAbort{};
    binder_->commitAll();
    escreveCEP();
    mw->bttSalvar->click();
    // A refused save keeps the edit and ends the action (its message is shown).
    if (editando(d))
        throw platform::SilentAbort{};
}

void TfrmCadastroEnderecoPessoas::definirCoordenadas()
{
    DataSet* d = ds();
    if (!d || !d->active() || d->isEmpty())
        return;
    // The general progress window stays through the steps, closed however
    // they end.
    MostraProgressoGeral();
    IniciaProgressoGeral(QStringLiteral("Aguarde ..."), QStringLiteral("Obtendo coordenadas... ..."),
                         QStringLiteral("Aguarde o processamento..."), 1, 2);
    struct Fecha {
        ~Fecha() { FechaProgressoGeral(); }
    } fecha;
    const QString resposta = RetornaCoordenadasEndereco(idEndereco(), shared::mainConnection().IBDezeridi);
    IncrementaProgressoGeral();
    if (d->state() == DataSetState::Browse)
        d->edit();
    if (!resposta.isEmpty()) {
        const int p = resposta.lastIndexOf(QLatin1Char(';'));
        d->setFieldValue(QStringLiteral("NO_LATITUDE_MAP"), resposta.left(p).trimmed());
        d->setFieldValue(QStringLiteral("NO_LONGITUDE_MAP"), resposta.mid(p + 1).trimmed());
    } else {
        d->setFieldValue(QStringLiteral("NO_LATITUDE_MAP"), 0);
        d->setFieldValue(QStringLiteral("NO_LONGITUDE_MAP"), 0);
        platform::ui::showWarning(
            QStringLiteral("Este endereço não foi localizado ou este serviço não está indisponível no momento. Verifique se "
                           "as informações estão corretas e tente novamente."));
    }
    const Decimal zoom = d->fieldByName(QStringLiteral("VL_ZOOM_MAP")).asDecimal();
    if (zoom < Decimal(3) || zoom > Decimal(21))
        d->setFieldValue(QStringLiteral("VL_ZOOM_MAP"), QVariant::fromValue(Decimal(19)));
    binder_->refresh();
    salvaSeEditando();
}

void TfrmCadastroEnderecoPessoas::mostrarMapaGPS()
{
    salvaSeEditando();
    DataSet* d = ds();
    if (!d || !d->active() || d->isEmpty())
        return;
    const bool semCoordenadas = d->fieldByName(QStringLiteral("NO_LATITUDE_MAP")).asDecimal() == Decimal()
                                || d->fieldByName(QStringLiteral("NO_LONGITUDE_MAP")).asDecimal() == Decimal();
    if (semCoordenadas) {
        platform::ui::showError(
            QStringLiteral("Não é possível mostrar o mapa sem a indicação correta das coordenadas geográficas"));
        throw platform::SilentAbort{};
    }
    AbreMapaCoordenadas(idEndereco(), shared::mainConnection().IBDezeridi);
}

void TfrmCadastroEnderecoPessoas::verNoMapa()
{
    salvaSeEditando();
    if (idEndereco() > 0)
        AbreMapaEndereco(idEndereco(), shared::mainConnection().IBDezeridi);
}

void TfrmCadastroEnderecoPessoas::ajustarZoom()
{
    TfrmAjustarZoomEnderecoPessoa dialogo(this);
    dialogo.exec();
    if (dialogo.it_cValorZoom != Decimal())
        AplicaZoom(dialogo.it_cValorZoom);
    mostrarMapaGPS();
}

void TfrmCadastroEnderecoPessoas::AplicaZoom(Decimal zoom)
{
    DataSet* d = ds();
    if (!d || !d->active())
        return;
    const bool jaEditando = editando(d);
    if (!jaEditando) {
        if (d->isEmpty())
            return;
        d->edit();
    }
    d->setFieldValue(QStringLiteral("VL_ZOOM_MAP"), QVariant::fromValue(zoom));
    binder_->refresh();
    // A record already being edited keeps the value with the rest of its
    // edit; the user's Salvar (or the map) stores them together.
    if (!jaEditando)
        salvaSeEditando();
}

void TfrmCadastroEnderecoPessoas::imprime(people::TipoImpressaoEnvelope tipo)
{
    salvaSeEditando();
    DataSet* d = ds();
    if (!d || !d->active() || d->isEmpty())
        return;
    people::DadosEnvelope dados;
    if (DmDezeridi && DmDezeridi->IBQ_Pessoas.active() && !DmDezeridi->IBQ_Pessoas.isEmpty())
        dados.nomePessoa = DmDezeridi->IBQ_Pessoas.fieldValue(QStringLiteral("NM_PESSOA")).toString();
    if (auto* menu = dynamic_cast<TfrmMenuPrincipal*>(principal()))
        for (QWidget* tela : menu->listaFormularios())
            if (auto* pessoas = qobject_cast<TfrmCadastroPessoas*>(tela))
                dados.nomeContato = pessoas->NomeContatoAtual();
    dados.logradouro = d->fieldValue(QStringLiteral("NM_LOGRADOURO")).toString();
    dados.numero = d->fieldValue(QStringLiteral("DS_NUMERO")).toString();
    dados.complemento = d->fieldValue(QStringLiteral("DS_COMPLEMENTO")).toString();
    dados.bairro = d->fieldValue(QStringLiteral("NM_BAIRRO")).toString();
    {
        const people::CidadeUF cidade =
            people::NomeCidadeUF(shared::mainConnection().IBTransaction, d->fieldValue(QStringLiteral("ID_CIDADE")).toInt());
        if (!cidade.nome.isEmpty() || !cidade.estado.isEmpty()) {
            dados.cidade = cidade.nome;
            dados.estado = cidade.estado;
        }
    }
    const QString cep = d->fieldValue(QStringLiteral("NO_CEP")).toString().trimmed();
    if (!cep.isEmpty())
        dados.cep = people::FormataCEPEnvelope(cep);
    people::ImprimeEnvelopeEndereco(tipo, dados);
}

QWidget* TfrmCadastroEnderecoPessoas::abreTela(const QString& classe)
{
    auto* menu = dynamic_cast<TfrmMenuPrincipal*>(principal());
    if (!menu || !shell::formFactory(classe)) {
        shell::forms::AvisaRotinaIndisponivel();
        return nullptr;
    }
    return menu->AbreTelaRegistrada(classe);
}

void TfrmCadastroEnderecoPessoas::consultaLog()
{
    const int id = idEndereco();
    if (id <= 0)
        return;
    // The addresses' log, of this address.
    shell::forms::ConsultaLogEventos(5, id);
}

void TfrmCadastroEnderecoPessoas::abreCidades(bool nova)
{
    TfrmClassePrincipal* mw = principal();
    if (!mw)
        return;
    if (!nova) {
        DataSet* d = ds();
        const int cidade = d && d->active() && !d->isEmpty() ? d->fieldValue(QStringLiteral("ID_CIDADE")).toInt() : 0;
        if (cidade == 0)
            return;
        mw->ProcuraRegistro = QStringLiteral("id_cidade,") + QString::number(cidade);
        abreTela(QStringLiteral("TfrmCadastroCidades"));
        return;
    }
    auto* menu = dynamic_cast<TfrmMenuPrincipal*>(mw);
    if (!menu || !shell::formFactory(QStringLiteral("TfrmCadastroCidades"))) {
        shell::forms::AvisaRotinaIndisponivel();
        return;
    }
    menu->AbreTelaRegistrada(QStringLiteral("TfrmCadastroCidades"), "INC");
}

void TfrmCadastroEnderecoPessoas::FormShow()
{
    MostrarTodos = QStringLiteral("S");
    if (DmDezeridi) {
        DmDezeridi->DeclaraCampos();
        NomeDataSet = &DmDezeridi->IBQ_EnderecosPessoas;
    }
    CarregaCidades();
    TfrmCadastroPadrao::FormShow();
    if (!PermissaoAcesso)
        return;
    QString nome;
    if (DmDezeridi && DmDezeridi->IBQ_Pessoas.active() && !DmDezeridi->IBQ_Pessoas.isEmpty())
        nome = DmDezeridi->IBQ_Pessoas.fieldValue(QStringLiteral("NM_PESSOA")).toString();
    nome = nome.trimmed();
    setWindowTitle(nome.isEmpty() ? QStringLiteral("Endereços") : QStringLiteral("Endereços - ") + nome);
    pcPaginas->setCurrentIndex(0);
    binder_->refresh();
    mostraCEP(true);
}

void TfrmCadastroEnderecoPessoas::FormActivate()
{
    TfrmCadastroPadrao::FormActivate();
    CarregaCidades();
    if (TfrmClassePrincipal* mw = principal(); mw && DmDezeridi && DmDezeridi->IBQ_Pessoas.active()
                                                 && !DmDezeridi->IBQ_Pessoas.isEmpty())
        mw->mywhere = people::CondicaoPessoa(DmDezeridi->IBQ_Pessoas.fieldValue(QStringLiteral("ID_PESSOA")).toInt());
}

bool TfrmCadastroEnderecoPessoas::FormClose()
{
    if (!TfrmCadastroPadrao::FormClose())
        return false;
    if (pesquisaCEP)
        pesquisaCEP->btnFecharClick();
    return true;
}

void TfrmCadastroEnderecoPessoas::salvaRegistro()
{
    if (!DmDezeridi)
        throw platform::SilentAbort{};
    binder_->commitAll();
    escreveCEP();
    people::SalvaEnderecoPessoa(*DmDezeridi);
}
