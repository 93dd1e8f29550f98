#include "commercial/forms/UnNaturezaOperacao.h"

#include "commercial/UnCadastroNatureza.h"
#include "commercial/forms/UnAtualizacaoFaseProcesso.h"
#include "data/UnDmDezeridi.h"
#include "platform/core/Messages.h"
#include "platform/db/DataSet.h"
#include "platform/db/Query.h"
#include "platform/ui/DataSetModel.h"
#include "platform/ui/FieldBinder.h"
#include "shared/MainConnection.h"
#include "shell/forms/Application.h"
#include "shell/forms/UnClassePrincipal.h"
#include "shell/forms/UnDireitos.h"
#include "platform/core/Abort.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTableView>
#include <QVBoxLayout>

using platform::db::DataSet;

TfrmNaturezaOperacao::TfrmNaturezaOperacao(QWidget* parent) : TfrmCadastroPadrao(parent)
{
    setObjectName(QStringLiteral("frmNaturezaOperacao"));
    setWindowTitle(QStringLiteral("Naturezas de Operação"));
    binder_ = new platform::ui::FieldBinder(dsPadrao, this);

    auto* ficha = new QWidget;
    ficha->setObjectName(QStringLiteral("TabSheet1"));
    auto* coluna = new QVBoxLayout(ficha);
    pcNatureza = new QTabWidget;
    pcNatureza->setObjectName(QStringLiteral("pcNatureza"));
    coluna->addWidget(pcNatureza);

    // 1A. the base register
    auto* base = new QWidget;
    auto* f1 = new QFormLayout(base);
    edtNome = new QLineEdit;
    edtNome->setObjectName(QStringLiteral("DBEdit1"));
    edtCodigo = new QLineEdit;
    edtCodigo->setObjectName(QStringLiteral("DBEdit2"));
    cmbMovEstoque = new QComboBox;
    cmbMovEstoque->setObjectName(QStringLiteral("RxDBLookupCombo1"));
    f1->addRow(QStringLiteral("Nome Interno"), edtNome);
    f1->addRow(QStringLiteral("Código Interno"), edtCodigo);
    f1->addRow(QStringLiteral("Tipo de Movimento de Estoque"), cmbMovEstoque);
    binder_->bind(edtNome, QStringLiteral("NM_NATUREZA_INTERNO"));
    binder_->bind(edtCodigo, QStringLiteral("CD_INTERNO"));
    binder_->bind(cmbMovEstoque, QStringLiteral("ID_TP_MOV_ESTOQUE"));
    const std::pair<const char*, const char*> flags[] = {
        {"ST_ATIVA", "Ativa"},          {"ST_COMPRA", "Compra"},          {"ST_COMERCIAL", "Venda"},
        {"ST_OPERACIONAL", "Estoque"},  {"ST_CONTA_PAGAR", "Conta a Pagar"}, {"ST_FATURAMENTO", "Conta a Receber"},
        {"ST_OS", "Produção"},          {"ST_ADMINISTRATIVO", "Administração"}, {"ST_RH", "RH"},
    };
    for (const auto& [campo, texto] : flags) {
        auto* c = new QCheckBox(QString::fromUtf8(texto));
        c->setObjectName(QStringLiteral("chk") + QLatin1String(campo));
        f1->addRow(c);
        binder_->bind(c, QLatin1String(campo));
    }
    pcNatureza->addTab(base, QStringLiteral("1A. Cadastro Base"));

    // 4. print options and CFOPs
    auto* impressao = new QWidget;
    auto* f4 = new QFormLayout(impressao);
    chkNotaEmpresa = new QCheckBox(QStringLiteral("Usar Documento Próprio"));
    chkNotaEmpresa->setObjectName(QStringLiteral("chkNotaEmpresa"));
    chkImprimeNota = new QCheckBox(QStringLiteral("Imprimir Documento"));
    chkImprimeNota->setObjectName(QStringLiteral("chkImprimeNota"));
    edtSerie = new QLineEdit;
    edtSerie->setObjectName(QStringLiteral("edtSerie"));
    f4->addRow(chkNotaEmpresa);
    f4->addRow(chkImprimeNota);
    f4->addRow(QStringLiteral("Série"), edtSerie);
    binder_->bind(chkNotaEmpresa, QStringLiteral("ST_NOTA_EMPRESA"));
    binder_->bind(chkImprimeNota, QStringLiteral("ST_IMPRIME_NOTA"));
    binder_->bind(edtSerie, QStringLiteral("DS_SERIE_NF"));
    const char* cfops[] = {"CD_CFOP", "CD_CFOP2", "CD_CFOP3", "CD_CFOP4", "CD_CFOP5"};
    for (int i = 0; i < 5; ++i) {
        edtCfop[i] = new QLineEdit;
        edtCfop[i]->setObjectName(QStringLiteral("edt") + QLatin1String(cfops[i]));
        // Digits only.
        edtCfop[i]->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edtCfop[i]));
        f4->addRow(QLatin1String(cfops[i]), edtCfop[i]);
        binder_->bind(edtCfop[i], QLatin1String(cfops[i]));
    }
    // Leaving CD_CFOP4 fills the empty CFOPs with it.
    connect(edtCfop[3], &QLineEdit::editingFinished, this, [this] {
        shell::runGuarded([this] {
            DataSet* ds = dsPadrao->dataSet();
            if (!ds || !ds->active())
                return;
            binder_->commitAll();
            commercial::PreencheCFOPs(*ds);
            binder_->refresh();
        });
    });
    pcNatureza->addTab(impressao, QStringLiteral("&4. Opções para Impressão"));

    // 6. header and footer images
    auto* imagens = new QWidget;
    auto* f6 = new QVBoxLayout(imagens);
    imgCabecalho = new QLabel;
    imgCabecalho->setObjectName(QStringLiteral("imgCabecalho"));
    imgRodape = new QLabel;
    imgRodape->setObjectName(QStringLiteral("imgRodape"));
    auto escolhe = [this](commercial::ImagemNatureza tipo) {
        shell::runGuarded([this, tipo] {
            const QString arquivo = QFileDialog::getOpenFileName(this, QString(), QString(),
                                                                 QStringLiteral("JPEG Image File (*.jpg)"));
            if (!arquivo.isEmpty())
                gravaImagem(tipo, arquivo);
        });
    };
    const std::tuple<const char*, const char*, commercial::ImagemNatureza, bool> botoesImagem[] = {
        {"btnImagemCabecalho", "Selecionar Imagem para Cabeçalho", commercial::ImagemNatureza::Cabecalho, true},
        {"btnSemImagemCabecalho", "Não Usar Imagem (1)", commercial::ImagemNatureza::Cabecalho, false},
        {"btnImagemRodape", "Selecionar Imagem para Rodapé", commercial::ImagemNatureza::Rodape, true},
        {"btnSemImagemRodape", "Não Usar Imagem (2)", commercial::ImagemNatureza::Rodape, false},
    };
    for (const auto& [nome, texto, tipo, escolher] : botoesImagem) {
        auto* b = new QPushButton(QString::fromUtf8(texto));
        b->setObjectName(QLatin1String(nome));
        if (escolher)
            connect(b, &QPushButton::clicked, this, [escolhe, tipo = tipo] { escolhe(tipo); });
        else
            connect(b, &QPushButton::clicked, this, [this, tipo = tipo] { shell::runGuarded([&] { removeImagem(tipo); }); });
        f6->addWidget(b);
        if (tipo == commercial::ImagemNatureza::Cabecalho && !escolher)
            f6->addWidget(imgCabecalho);
        if (tipo == commercial::ImagemNatureza::Rodape && !escolher)
            f6->addWidget(imgRodape);
    }
    pcNatureza->addTab(imagens, QStringLiteral("&6. Cabeçalho e Rodapé"));

    btnDuplicar = new QPushButton(QStringLiteral("Duplicar Natureza da Operação"));
    btnDuplicar->setObjectName(QStringLiteral("btnDuplicar"));
    btnFase = new QPushButton(QStringLiteral("Alteração da Fase do Documento"));
    btnFase->setObjectName(QStringLiteral("btnFase"));
    auto* rodape = new QHBoxLayout;
    rodape->addWidget(btnDuplicar);
    rodape->addWidget(btnFase);
    rodape->addStretch();
    coluna->addLayout(rodape);
    connect(btnDuplicar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnDuplicarClick(); }); });
    connect(btnFase, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnFaseClick(); }); });
    pc->addTab(ficha, QStringLiteral("Ficha"));

    DBGrid1 = new QTableView;
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    pc->addTab(DBGrid1, QStringLiteral("Tabela"));
    modelo_ = new platform::ui::DataSetModel(dsPadrao, this);
    modelo_->attach(DBGrid1);
    connect(DBGrid1, &QTableView::doubleClicked, this, [this] {
        if (TfrmClassePrincipal* mw = principal())
            mw->bttFichaClick();
    });
    dsPadrao->OnStateChange = [this](platform::db::DataSource&) { dsPadraoStateChange(); };
    dsPadrao->OnDataChange = [this](platform::db::DataSource&, int coluna) {
        if (coluna < 0)
            dsPadraoDataChange();
    };
    commercial::setTelaNaturezaOperacao(this);
    resize(700, 520);
}

TfrmNaturezaOperacao::~TfrmNaturezaOperacao()
{
    commercial::setTelaNaturezaOperacao(nullptr);
    dsPadrao->OnStateChange = nullptr;
    dsPadrao->OnDataChange = nullptr;
}

void TfrmNaturezaOperacao::FormShow()
{
    if (DmDezeridi)
        NomeDataSet = &DmDezeridi->IBQ_Nat_Operacao;
    cmbMovEstoque->clear();
    cmbMovEstoque->addItem(QString(), QVariant());
    {
        auto& c = shared::mainConnection();
        platform::db::Query q(&c.IBDezeridi, &c.IBTransaction);
        q.setSql(QStringLiteral("select id_tp_mov_estoque, ds_tp_mov_estoque from fix_tp_mov_estoque order by id_tp_mov_estoque"));
        q.open();
        for (; !q.eof(); q.next())
            cmbMovEstoque->addItem(q.field(1).asString(), q.field(0).asInteger());
    }
    TfrmCadastroPadrao::FormShow();
    if (permissaoAcesso()) {
        binder_->refresh();
        dsPadraoDataChange();
    }
}

void TfrmNaturezaOperacao::dsPadraoDataChange()
{
    DataSet* ds = dsPadrao->dataSet();
    const int id = ds && ds->active() && !ds->isEmpty() ? ds->fieldByName(QStringLiteral("ID_NAT_OPERACAO")).asInteger() : 0;
    const bool temId = id > 0 && ds->state() != platform::db::DataSetState::Insert;
    for (QPushButton* b : findChildren<QPushButton*>())
        if (b == btnDuplicar || b->objectName().contains(QLatin1String("Imagem")))
            b->setEnabled(temId && (shell::TagComponente(b) == 1 || !principal()));
    if (temId) {
        setWindowTitle(QStringLiteral("Naturezas de Operação - ") + ds->fieldByName(QStringLiteral("CD_INTERNO")).asString()
                       + QStringLiteral(" - ") + ds->fieldByName(QStringLiteral("NM_NATUREZA_INTERNO")).asString());
        const QString pasta = commercial::pastaImagensNatureza();
        const QString cab = commercial::ArquivoImagemNatureza(pasta, commercial::ImagemNatureza::Cabecalho, id);
        const QString rod = commercial::ArquivoImagemNatureza(pasta, commercial::ImagemNatureza::Rodape, id);
        mostraImagens(QFile::exists(cab) ? cab : QString(), QFile::exists(rod) ? rod : QString());
    } else {
        mostraImagens(QString(), QString());
    }
}

void TfrmNaturezaOperacao::btnDuplicarClick()
{
    DataSet* ds = dsPadrao->dataSet();
    if (!ds || !ds->active() || ds->isEmpty())
        return;
    binder_->commitAll();
    commercial::DuplicaNatureza(*ds);
    binder_->refresh();
}

void TfrmNaturezaOperacao::btnFaseClick()
{
    DataSet* ds = dsPadrao->dataSet();
    if (fase_ || !ds || !ds->active() || ds->isEmpty())
        return;
    fase_ = new TfrmAtualizacaoFaseProcesso;
    fase_->iidNatOperacao = ds->fieldByName(QStringLiteral("ID_NAT_OPERACAO")).asInteger();
    // The register waits while its phases are configured.
    setEnabled(false);
    connect(fase_, &QObject::destroyed, this, [this] { setEnabled(true); });
    if (TfrmClassePrincipal* mw = principal())
        mw->AbreFilhoMDI(fase_);
    else
        fase_->show();
}

void TfrmNaturezaOperacao::gravaImagem(commercial::ImagemNatureza tipo, const QString& arquivo)
{
    DataSet* ds = dsPadrao->dataSet();
    if (!ds || !ds->active() || ds->isEmpty())
        return;
    const QString pasta = commercial::pastaImagensNatureza();
    if (pasta.isEmpty() || !QDir().mkpath(pasta)) {
        platform::ui::showError(QStringLiteral("Não pode ser Criado o Diretório ") + pasta);
        throw platform::SilentAbort();
    }
    QImage imagem;
    if (!imagem.load(arquivo, "JPG")) {
        platform::ui::showError(QStringLiteral("Não foi possível ler a imagem ") + arquivo);
        throw platform::SilentAbort();
    }
    const int id = ds->fieldByName(QStringLiteral("ID_NAT_OPERACAO")).asInteger();
    const QString destino = commercial::ArquivoImagemNatureza(pasta, tipo, id);
    if (!imagem.save(destino, "JPG")) {
        platform::ui::showError(QStringLiteral("Não foi possível gravar a imagem ") + destino);
        throw platform::SilentAbort();
    }
    dsPadraoDataChange();
}

void TfrmNaturezaOperacao::removeImagem(commercial::ImagemNatureza tipo)
{
    DataSet* ds = dsPadrao->dataSet();
    if (!ds || !ds->active() || ds->isEmpty())
        return;
    const QString pasta = commercial::pastaImagensNatureza();
    if (!pasta.isEmpty() && QDir(pasta).exists())
        QFile::remove(commercial::ArquivoImagemNatureza(pasta, tipo, ds->fieldByName(QStringLiteral("ID_NAT_OPERACAO")).asInteger()));
    dsPadraoDataChange();
}

void TfrmNaturezaOperacao::mostraDadosGerais() { pcNatureza->setCurrentIndex(0); }

void TfrmNaturezaOperacao::mostraImagens(const QString& cabecalho, const QString& rodape)
{
    imgCabecalho->setPixmap(cabecalho.isEmpty() ? QPixmap() : QPixmap(cabecalho));
    imgRodape->setPixmap(rodape.isEmpty() ? QPixmap() : QPixmap(rodape));
}
