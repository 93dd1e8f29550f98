#include "banking/forms/UnParImprimirBoletoCobranca.h"
#include "shared/UnDatas.h"

#include "banking/forms/UnRelImpressaoBoleto.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "shared/MainConnection.h"
#include "shell/forms/Application.h"
#include "shell/forms/BotoesTela.h"
#include "shell/forms/FormRegistry.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using banking::AcaoBoletos;

namespace {

platform::db::Database& pbBanco() { return shared::mainConnection().IBDezeridi; }

void pbEnche(QComboBox* combo, const banking::ListaCobranca& lista, const QString& vazio)
{
    const QVariant atual = combo->currentData();
    const QSignalBlocker bloqueio(combo);
    combo->clear();
    combo->addItem(vazio, 0);
    for (const auto& [id, nome] : lista)
        combo->addItem(nome, id);
    combo->setCurrentIndex(std::max(0, combo->findData(atual)));
}

void pbSeleciona(QComboBox* combo, int id)
{
    const int i = combo->findData(id);
    combo->setCurrentIndex(i < 0 ? 0 : i);
}

}  // namespace

TfrmParImprimirBoletoCobranca::TfrmParImprimirBoletoCobranca(QWidget* parent) : TfrmParametroRelatorio(parent)
{
    setObjectName(QStringLiteral("frmParImprimirBoletoCobranca"));
    setWindowTitle(QStringLiteral("Imprimir Boletos para Cobrança"));
    auto* coluna = new QVBoxLayout(areaParametros());
    auto* g = new QGridLayout;
    coluna->addLayout(g);
    auto combo = [this](const char* nome) {
        auto* c = new QComboBox(areaParametros());
        c->setObjectName(QLatin1String(nome));
        c->setMinimumContentsLength(30);
        return c;
    };
    auto data = [this](const char* nome) {
        auto* d = new QDateEdit(areaParametros());
        d->setObjectName(QLatin1String(nome));
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setCalendarPopup(true);
        d->setMinimumWidth(110);
        return d;
    };
    auto rotulo = [this](const QString& t, QWidget* w) {
        auto* l = new QLabel(t, areaParametros());
        l->setBuddy(w);
        return l;
    };
    LkEmpresa = combo("LkEmpresa");
    g->addWidget(rotulo(QStringLiteral("Nossa Zodurad:"), LkEmpresa), 0, 0);
    g->addWidget(LkEmpresa, 0, 1, 1, 3);
    deInicial = data("deInicial");
    deFinal = data("deFinal");
    g->addWidget(rotulo(QStringLiteral("Emissão de:"), deInicial), 1, 0);
    g->addWidget(deInicial, 1, 1);
    g->addWidget(rotulo(QStringLiteral("à"), deFinal), 1, 2);
    g->addWidget(deFinal, 1, 3);
    lkTipoCobranca = combo("lkTipoCobranca");
    g->addWidget(rotulo(QStringLiteral("Conta para Cobrança:"), lkTipoCobranca), 2, 0);
    g->addWidget(lkTipoCobranca, 2, 1, 1, 3);
    dblCliente = combo("dblCliente");
    g->addWidget(rotulo(QStringLiteral("Cliente:"), dblCliente), 3, 0);
    g->addWidget(dblCliente, 3, 1, 1, 3);
    ckbMostrarBoletosImpressos = new QCheckBox(QStringLiteral("Mostrar também os boletos já impressos"), areaParametros());
    ckbMostrarBoletosImpressos->setObjectName(QStringLiteral("ckbMostrarBoletosImpressos"));
    g->addWidget(ckbMostrarBoletosImpressos, 4, 1, 1, 3);
    g->setColumnStretch(4, 1);

    auto* botoes = new QHBoxLayout;
    BitBtn1 = shell::forms::botaoNomeado(QStringLiteral("BitBtn1"), QStringLiteral("&Pesquisar"), areaParametros());
    bttMarcar = shell::forms::botaoNomeado(QStringLiteral("bttMarcar"), QStringLiteral("Marcar Todos"), areaParametros());
    bttDesmarcar = shell::forms::botaoNomeado(QStringLiteral("bttDesmarcar"), QStringLiteral("Desmarcar Todos"), areaParametros());
    botoes->addWidget(BitBtn1);
    botoes->addWidget(bttMarcar);
    botoes->addWidget(bttDesmarcar);
    botoes->addStretch(1);
    coluna->addLayout(botoes);

    DBGrid1 = new QTableWidget(0, 7, areaParametros());
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setHorizontalHeaderLabels({QStringLiteral("Emissão"), QStringLiteral("Cliente"), QStringLiteral("Documento"),
                                        QStringLiteral("Vencimento"), QStringLiteral("Valor"), QStringLiteral("Impresso"),
                                        QStringLiteral("Imprimir")});
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->verticalHeader()->hide();
    DBGrid1->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    DBGrid1->setMinimumHeight(220);
    coluna->addWidget(DBGrid1, 1);

    btnImprimirEnviar = new QPushButton(QStringLiteral("Imprimir e Enviar por e-mail"), Panel1);
    btnImprimirEnviar->setObjectName(QStringLiteral("btnImprimirEnviar"));
    btEnviar = new QPushButton(QStringLiteral("Enviar por e-mail"), Panel1);
    btEnviar->setObjectName(QStringLiteral("btEnviar"));
    if (auto* painel = qobject_cast<QVBoxLayout*>(Panel1->layout()))
        if (auto* linha = qobject_cast<QHBoxLayout*>(painel->itemAt(painel->count() - 1)->layout())) {
            const int i = linha->indexOf(btnConfirmar);
            linha->insertWidget(i + 1, btEnviar);
            linha->insertWidget(i + 1, btnImprimirEnviar);
        }
    setTabOrder(ckbMostrarBoletosImpressos, BitBtn1);
    habilita(false);

    auto guarda = [this](auto f) { return [this, f] { shell::runGuarded([&] { (this->*f)(); }); }; };
    connect(BitBtn1, &QPushButton::clicked, this, guarda(&TfrmParImprimirBoletoCobranca::BitBtn1Click));
    connect(bttMarcar, &QPushButton::clicked, this, guarda(&TfrmParImprimirBoletoCobranca::bttMarcarClick));
    connect(bttDesmarcar, &QPushButton::clicked, this, guarda(&TfrmParImprimirBoletoCobranca::bttDesmarcarClick));
    connect(btnConfirmar, &QPushButton::clicked, this, guarda(&TfrmParImprimirBoletoCobranca::btnConfirmarClick));
    connect(btnImprimirEnviar, &QPushButton::clicked, this, guarda(&TfrmParImprimirBoletoCobranca::btnImprimirEnviarClick));
    connect(btEnviar, &QPushButton::clicked, this, guarda(&TfrmParImprimirBoletoCobranca::btEnviarClick));
    for (QComboBox* c : {LkEmpresa, lkTipoCobranca, dblCliente})
        connect(c, &QComboBox::currentIndexChanged, this, [this] { if (!carregando_) FechaCobranca(); });
    for (QDateEdit* d : {deInicial, deFinal})
        connect(d, &QDateEdit::dateChanged, this, [this] { if (!carregando_) FechaCobranca(); });
    connect(DBGrid1, &QTableWidget::cellClicked, this, [this](int linha, int col) {
        if (col != 6 || linha < 0 || linha >= int(titulos_.size()))
            return;
        titulos_[std::size_t(linha)].imprimir = !titulos_[std::size_t(linha)].imprimir;
        mostraLista();
    });
    resize(780, 520);
    carregaListas();
}

void TfrmParImprimirBoletoCobranca::carregaListas()
{
    auto& db = pbBanco();
    pbEnche(LkEmpresa, banking::EmpresasCobranca(db), QString());
    pbEnche(lkTipoCobranca, banking::ContasCobranca(db), QString());
    pbEnche(dblCliente, banking::ClientesCobranca(db), QStringLiteral("<TODOS>"));
}

void TfrmParImprimirBoletoCobranca::FormShow()
{
    TfrmParametroRelatorio::FormShow();
    // Every mark of the database is cleared: the marks are this form's.
    banking::LimpaMarcasBoleto(pbBanco());
    if (iidNfComercio == 0) {
        carregando_ = true;
        pbSeleciona(LkEmpresa, banking::EmpresaPadrao(pbBanco()));
        deInicial->setDate(shared::hoje());
        deFinal->setDate(shared::hoje());
        carregando_ = false;
    } else {
        setNfComercio(iidNfComercio);
    }
}

void TfrmParImprimirBoletoCobranca::FormActivate()
{
    TfrmParametroRelatorio::FormActivate();
    if (emExecucao_)
        return;
    carregando_ = true;
    carregaListas();
    carregando_ = false;
    FechaCobranca();
}

void TfrmParImprimirBoletoCobranca::setNfComercio(int id)
{
    iidNfComercio = id;
    if (id == 0)
        return;
    auto& db = pbBanco();
    const banking::FiltroCobranca f = banking::FiltroDaOperacao(db, id);
    carregando_ = true;
    pbSeleciona(LkEmpresa, f.idEmpresa);
    if (f.idConta != 0)
        pbSeleciona(lkTipoCobranca, f.idConta);
    pbSeleciona(dblCliente, f.idCliente);
    deInicial->setDate(f.inicial);
    deFinal->setDate(f.final);
    ckbMostrarBoletosImpressos->setChecked(banking::MarcarMostrarBoletosImpressos(db, id));
    carregando_ = false;
    shell::runGuarded([&] { BitBtn1Click(); });
}

banking::FiltroCobranca TfrmParImprimirBoletoCobranca::filtro() const
{
    banking::FiltroCobranca f;
    f.idEmpresa = LkEmpresa->currentData().toInt();
    f.inicial = deInicial->date();
    f.final = deFinal->date();
    f.idConta = lkTipoCobranca->currentData().toInt();
    f.idCliente = dblCliente->currentData().toInt();
    f.idNfComercio = iidNfComercio;
    f.mostrarImpressos = ckbMostrarBoletosImpressos->isChecked();
    return f;
}

void TfrmParImprimirBoletoCobranca::FechaCobranca()
{
    titulos_.clear();
    mostraLista();
    habilita(false);
}

void TfrmParImprimirBoletoCobranca::habilita(bool comTitulos)
{
    // Only the buttons the user's group may use come on with the titles.
    for (QPushButton* b : {bttMarcar, bttDesmarcar, btnConfirmar, btnImprimirEnviar, btEnviar})
        shell::forms::habilitaPorDireito(b, comTitulos);
}

void TfrmParImprimirBoletoCobranca::mostraLista()
{
    DBGrid1->setRowCount(int(titulos_.size()));
    auto celula = [this](int l, int c, const QString& t, Qt::Alignment a = Qt::AlignLeft | Qt::AlignVCenter) {
        auto* item = new QTableWidgetItem(t);
        item->setTextAlignment(a);
        DBGrid1->setItem(l, c, item);
    };
    for (int l = 0; l < int(titulos_.size()); ++l) {
        const banking::TituloCobranca& t = titulos_[std::size_t(l)];
        celula(l, 0, t.emissao.toString(QStringLiteral("dd/MM/yyyy")));
        celula(l, 1, t.devedor.left(50));
        celula(l, 2, t.documento);
        celula(l, 3, t.vencimento.toString(QStringLiteral("dd/MM/yyyy")));
        celula(l, 4, t.valor.toBrazilian(2, true), Qt::AlignRight | Qt::AlignVCenter);
        celula(l, 5, t.impresso() ? QStringLiteral("SIM") : QStringLiteral("NÃO"));
        auto* marca = new QTableWidgetItem;
        marca->setCheckState(t.imprimir ? Qt::Checked : Qt::Unchecked);
        marca->setFlags(Qt::ItemIsEnabled);
        DBGrid1->setItem(l, 6, marca);
    }
}

void TfrmParImprimirBoletoCobranca::BitBtn1Click()
{
    auto& db = pbBanco();
    const banking::FiltroCobranca f = filtro();
    banking::ValidaFiltroCobranca(db, f);
    titulos_ = banking::ListaTitulosCobranca(db, f);
    mostraLista();
    habilita(!titulos_.empty());
    if (titulos_.empty() && !emExecucao_)
        platform::ui::showWarning(QStringLiteral("Nenhuma cobrança encontrada com estes parâmetros."));
}

void TfrmParImprimirBoletoCobranca::bttMarcarClick()
{
    for (banking::TituloCobranca& t : titulos_)
        t.imprimir = true;
    banking::GravaMarcasBoleto(pbBanco(), titulos_);
    mostraLista();
}

void TfrmParImprimirBoletoCobranca::bttDesmarcarClick()
{
    for (banking::TituloCobranca& t : titulos_)
        t.imprimir = false;
    banking::GravaMarcasBoleto(pbBanco(), titulos_);
    mostraLista();
}

void TfrmParImprimirBoletoCobranca::btnConfirmarClick() { executa(AcaoBoletos::Imprimir); }
void TfrmParImprimirBoletoCobranca::btnImprimirEnviarClick() { executa(AcaoBoletos::ImprimirEnviar); }
void TfrmParImprimirBoletoCobranca::btEnviarClick() { executa(AcaoBoletos::Enviar); }

void TfrmParImprimirBoletoCobranca::executa(AcaoBoletos acao)
{
    auto& db = pbBanco();
    emExecucao_ = true;
    struct Fim {
        TfrmParImprimirBoletoCobranca* f;
        ~Fim() { f->emExecucao_ = false; }
    } fim{this};
    const bool email = acao != AcaoBoletos::Imprimir;
    banking::EnvioBoletos envio;
    if (email) {
        envio = banking::PreparaEnvioBoletos(db, LkEmpresa->currentData().toInt(), dblCliente->currentData().toInt(),
                                             agora.isValid() ? agora : shared::agoraEmpresa());
        banking::CriaPastasEmail(envio);
    }
    if (titulos_.empty())
        return;
    if (const int cliente = dblCliente->currentData().toInt(); cliente != 0)
        if (QClipboard* area = QGuiApplication::clipboard())
            area->setText(banking::EmailCobranca(db, cliente));
    banking::GravaMarcasBoleto(db, titulos_);
    const banking::LoteBoletos lote =
        banking::GeraBoletosLote(db, lkTipoCobranca->currentData().toInt(), titulos_, acao != AcaoBoletos::Enviar);
    if (lote.titulos.empty()) {
        platform::ui::showWarning(acao == AcaoBoletos::Enviar
                                      ? QStringLiteral("Marque a opção Imprimir dos boletos que serão enviados")
                                      : QStringLiteral("Marque a opção Imprimir dos boletos que serão impressos"));
    } else {
        auto* relatorio = new TfrmRelImpressaoBoleto;
        for (const banking::TituloRegistro& t : lote.titulos)
            relatorio->AdicionaDadosMultiplos(t);
        if (email) {
            try {
                relatorio->SalvaPdf(envio.anexo());
            } catch (const std::exception& e) {
                delete relatorio;
                platform::ui::refuse(QStringLiteral("O arquivo ") + envio.anexo() + QStringLiteral(" não pode ser gravado: ") +
                                     QString::fromUtf8(e.what()));
            }
            banking::GravaSaidaBoletos(envio);
        }
        if (acao == AcaoBoletos::Enviar)
            delete relatorio;
        else
            relatorio->Preview();
        if (email)
            platform::ui::showWarning(QStringLiteral("Boletos gerados com sucesso na pasta ") + envio.pastaEmail +
                                      QStringLiteral("Anexos"));
    }
    shell::runGuarded([&] { BitBtn1Click(); });
}

namespace banking::forms {

std::optional<banking::TituloRegistro> ImprimeBoletoTitulo(int idFinanceiro)
{
    auto& db = pbBanco();
    banking::TituloRegistro titulo;
    const QString nome = banking::NomeBoleto(db, idFinanceiro);
    if (QClipboard* area = QGuiApplication::clipboard())
        area->setText(nome);
    if (!banking::GeraBoletoModelo(db, idFinanceiro, titulo))
        return std::nullopt;
    auto* relatorio = new TfrmRelImpressaoBoleto;
    relatorio->AdicionaDados(titulo);
    relatorio->Preview(nome);
    return titulo;
}

}  // namespace banking::forms
