#include "exchange/forms/UnInutilizacaoNumeracaoNFe.h"

#include "data/UnDmDezeridi.h"
#include "exchange/UnInutilizacaoNFe.h"
#include "platform/db/DataSet.h"
#include "platform/ui/FieldBinder.h"
#include "shared/MainConnection.h"
#include "shell/forms/Application.h"
#include "shell/forms/FormRegistry.h"
#include "shell/forms/UnMenuPrincipal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

using platform::db::DataSet;
using platform::db::DataSetState;

TfrmInutilizacaoNumeracaoNFe::TfrmInutilizacaoNumeracaoNFe(QWidget* parent) : TfrmCadastroPadrao(parent)
{
    setObjectName(QStringLiteral("frmInutilizacaoNumeracaoNFe"));
    setWindowTitle(QStringLiteral("Inutilizações de Numeração de NF-e"));

    auto* ficha = new QWidget;
    auto* coluna = new QVBoxLayout(ficha);
    auto* form = new QFormLayout;
    coluna->addLayout(form);
    auto novoEdit = [](const char* nome, bool leitura = false) {
        auto* e = new QLineEdit;
        e->setObjectName(QLatin1String(nome));
        e->setReadOnly(leitura);
        return e;
    };
    lkEmpresa = new QComboBox;
    lkEmpresa->setObjectName(QStringLiteral("lkEmpresa"));
    lkEmpresa->setMinimumWidth(320);
    form->addRow(QStringLiteral("Nossa Zodurad"), lkEmpresa);
    lkAmbiente = new QComboBox;
    lkAmbiente->setObjectName(QStringLiteral("lkAmbiente"));
    lkAmbiente->setMinimumWidth(200);
    form->addRow(QStringLiteral("Ambiente de Emissão"), lkAmbiente);
    edtData = novoEdit("edtData");
    form->addRow(QStringLiteral("Data da Inutilização"), edtData);
    edtSerie = novoEdit("edtSerie");
    form->addRow(QStringLiteral("Série da NF-e"), edtSerie);
    edtInicial = novoEdit("edtInicial");
    form->addRow(QStringLiteral("Número Inicial"), edtInicial);
    auto* linhaFinal = new QHBoxLayout;
    edtFinal = novoEdit("edtFinal");
    cbxFaixa = new QCheckBox(QStringLiteral("Permitir uma faixa de numeração"));
    cbxFaixa->setObjectName(QStringLiteral("cbxFaixa"));
    linhaFinal->addWidget(edtFinal);
    linhaFinal->addWidget(cbxFaixa);
    form->addRow(QStringLiteral("Número Final"), linhaFinal);
    lblTamanhoFaixa = new QLabel;
    lblTamanhoFaixa->setObjectName(QStringLiteral("lblTamanhoFaixa"));
    form->addRow(QString(), lblTamanhoFaixa);
    mmMotivo = new QPlainTextEdit;
    mmMotivo->setObjectName(QStringLiteral("mmMotivo"));
    mmMotivo->setMaximumHeight(70);
    form->addRow(QStringLiteral("Motivo da Inutilização"), mmMotivo);
    edtIdentificador = novoEdit("edtIdentificador", true);
    edtIdentificador->setMinimumWidth(340);
    form->addRow(QStringLiteral("Identificador"), edtIdentificador);
    auto* linhaResposta = new QHBoxLayout;
    edtResposta = novoEdit("edtResposta", true);
    edtResposta->setMaximumWidth(60);
    edtDsResposta = novoEdit("edtDsResposta", true);
    linhaResposta->addWidget(edtResposta);
    linhaResposta->addWidget(edtDsResposta, 1);
    form->addRow(QStringLiteral("Resposta"), linhaResposta);
    edtProcessamento = novoEdit("edtProcessamento", true);
    form->addRow(QStringLiteral("Processamento"), edtProcessamento);
    edtProtocolo = novoEdit("edtProtocolo", true);
    form->addRow(QStringLiteral("Protocolo"), edtProtocolo);
    auto* linhaSituacao = new QHBoxLayout;
    linhaSituacao->addWidget(new QLabel(QStringLiteral("Situação")));
    lblSituacao = new QLabel;
    lblSituacao->setObjectName(QStringLiteral("lblSituacao"));
    lblSituacao->setMinimumWidth(120);
    QFont negrito = lblSituacao->font();
    negrito.setBold(true);
    lblSituacao->setFont(negrito);
    linhaSituacao->addWidget(lblSituacao);
    linhaSituacao->addStretch();
    btnSolicitar = new QPushButton(QStringLiteral("Solicitar Inutilização"));
    btnSolicitar->setObjectName(QStringLiteral("btnSolicitar"));
    btnSolicitar->setEnabled(false);
    linhaSituacao->addWidget(btnSolicitar);
    coluna->addStretch();
    coluna->addLayout(linhaSituacao);
    pc->addTab(ficha, QStringLiteral("1. Dados Gerais"));
    DBGrid1 = montaTabela(QStringLiteral("Tabela"), [this] { ExibeFicha(); });
    auto* outras = new QWidget;
    auto* outrasLayout = new QVBoxLayout(outras);
    btnConsultarSite = new QPushButton(QStringLiteral("Consultar Inutilizações no Site"));
    btnConsultarSite->setObjectName(QStringLiteral("btnConsultarSite"));
    outrasLayout->addWidget(btnConsultarSite);
    outrasLayout->addStretch();
    pc->addTab(outras, QStringLiteral("2. Outras Ações"));

    binder_ = new platform::ui::FieldBinder(dsPadrao, this);
    binder_->bind(lkEmpresa, QStringLiteral("ID_EMPRESA"));
    binder_->bind(lkAmbiente, QStringLiteral("ID_AMBIENTE_NFE"));
    binder_->bind(edtData, QStringLiteral("DT_INUTIL"));
    binder_->bind(edtSerie, QStringLiteral("NO_SERIE_NFE"));
    binder_->bind(edtInicial, QStringLiteral("NO_NFE_INICIAL"));
    binder_->bind(edtFinal, QStringLiteral("NO_NFE_FINAL"));
    binder_->bind(mmMotivo, QStringLiteral("DS_MOTIVO_INUTIL"));
    binder_->bind(edtIdentificador, QStringLiteral("CD_IDENTIFICADOR"));
    binder_->bind(edtResposta, QStringLiteral("CD_RESPOSTA"));
    binder_->bind(edtDsResposta, QStringLiteral("DS_RESPOSTA"));
    binder_->bind(edtProcessamento, QStringLiteral("DH_PROCESSAMENTO"));
    binder_->bind(edtProtocolo, QStringLiteral("NO_PROTOCOLO"));

    Timer1 = new QTimer(this);
    Timer1->setInterval(2000);
    connect(Timer1, &QTimer::timeout, this, [this] { tick(); });
    connect(btnSolicitar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnSolicitarClick(); }); });
    connect(btnConsultarSite, &QPushButton::clicked, this, [this] {
        shell::runGuarded([this] { exchange::ConsultarInutilizacoesSite(lkEmpresa->currentData().toInt()); });
    });
    connect(edtInicial, &QLineEdit::editingFinished, this, [this] {
        DataSet* ds = dsPadrao->dataSet();
        if (ds && ds->active() && !ds->isEmpty() && ds->fieldValue(QStringLiteral("CD_IDENTIFICADOR")).toString().trimmed().isEmpty()
            && !cbxFaixa->isChecked())
            copiaInicialParaFinal();
        MostrarTamanhoFaixa();
    });
    connect(edtFinal, &QLineEdit::editingFinished, this, [this] { MostrarTamanhoFaixa(); });
    connect(cbxFaixa, &QCheckBox::clicked, this, [this](bool marcado) {
        DataSet* ds = dsPadrao->dataSet();
        if (!ds || !ds->active() || !ds->fieldValue(QStringLiteral("CD_IDENTIFICADOR")).toString().trimmed().isEmpty())
            return;
        edtFinal->setReadOnly(!marcado);
        if (!marcado)
            copiaInicialParaFinal();
        MostrarTamanhoFaixa();
    });
    connect(dsPadrao, &platform::db::DataSource::dataChanged, this, [this](int coluna) {
        if (coluna < 0)
            AtualizarSituacao();
    });
    resize(620, 560);
}

TfrmInutilizacaoNumeracaoNFe::~TfrmInutilizacaoNumeracaoNFe() = default;

void TfrmInutilizacaoNumeracaoNFe::FormShow()
{
    // The companies come again at every activation.
    listaReabertaNaAtivacao(lkEmpresa, [this] {
        reencheMantendoEscolha(lkEmpresa, [this] {
            lkEmpresa->clear();
            for (const auto& [id, nome] : exchange::EmpresasInutilizacao())
                lkEmpresa->addItem(nome, id);
        });
    });
    listaReabertaNaAtivacao(lkAmbiente, [this] {
        reencheMantendoEscolha(lkAmbiente, [this] {
            lkAmbiente->clear();
            for (const auto& [id, nome] : exchange::AmbientesInutilizacao())
                lkAmbiente->addItem(nome, id);
        });
    });
    if (DmDezeridi)
        NomeDataSet = &DmDezeridi->IBQ_InutilizacaoNumeracaoNfe;
    MostrarTodos = QStringLiteral("S");
    TfrmCadastroPadrao::FormShow();
    AtualizarSituacao();
}

void TfrmInutilizacaoNumeracaoNFe::copiaInicialParaFinal()
{
    DataSet* ds = dsPadrao->dataSet();
    binder_->commitAll();
    if (ds->state() == DataSetState::Browse)
        ds->edit();
    ds->setFieldValue(QStringLiteral("NO_NFE_FINAL"), ds->fieldValue(QStringLiteral("NO_NFE_INICIAL")));
}

void TfrmInutilizacaoNumeracaoNFe::MostrarTamanhoFaixa()
{
    DataSet* ds = dsPadrao->dataSet();
    const QString texto = ds && ds->active() && !ds->isEmpty()
                              ? exchange::TamanhoFaixaInutilizacao(ds->fieldValue(QStringLiteral("NO_NFE_INICIAL")).toLongLong(),
                                                                   ds->fieldValue(QStringLiteral("NO_NFE_FINAL")).toLongLong())
                              : QString();
    lblTamanhoFaixa->setText(texto);
    lblTamanhoFaixa->setVisible(!texto.isEmpty());
}

void TfrmInutilizacaoNumeracaoNFe::AtualizarSituacao()
{
    btnSolicitar->setEnabled(false);
    DataSet* ds = dsPadrao->dataSet();
    if (!ds || !ds->active() || ds->isEmpty()) {
        lblSituacao->clear();
        return;
    }
    const QString id = ds->fieldValue(QStringLiteral("CD_IDENTIFICADOR")).toString().trimmed();
    const QString situacao = exchange::SituacaoInutilizacao(id, ds->fieldValue(QStringLiteral("CD_RESPOSTA")),
                                                            ds->fieldValue(QStringLiteral("NO_PROTOCOLO")).toString());
    lblSituacao->setText(situacao);
    static const QHash<QString, QString> cores = {{QStringLiteral("NOVA"), QStringLiteral("#b8a000")},
                                                  {QStringLiteral("PENDENTE"), QStringLiteral("green")},
                                                  {QStringLiteral("AUTORIZADA"), QStringLiteral("black")},
                                                  {QStringLiteral("REJEITADA"), QStringLiteral("red")}};
    lblSituacao->setStyleSheet(QStringLiteral("color: %1").arg(cores.value(situacao)));
    const bool nova = situacao == QLatin1String("NOVA");
    btnSolicitar->setEnabled(nova || situacao == QLatin1String("PENDENTE"));
    if (situacao == QLatin1String("PENDENTE"))
        Timer1->start();
    else
        Timer1->stop();
    for (QWidget* w : std::initializer_list<QWidget*>{lkEmpresa, lkAmbiente, edtData, edtSerie, edtInicial, mmMotivo})
        w->setEnabled(nova);
    cbxFaixa->setEnabled(nova);
    const bool faixa = ds->fieldValue(QStringLiteral("NO_NFE_FINAL")) != ds->fieldValue(QStringLiteral("NO_NFE_INICIAL"));
    cbxFaixa->setChecked(nova && faixa);
    edtFinal->setReadOnly(!nova || !faixa);
    MostrarTamanhoFaixa();
}

void TfrmInutilizacaoNumeracaoNFe::tick()
{
    Timer1->stop();
    DataSet* ds = dsPadrao->dataSet();
    if (ds && ds->active() && !ds->isEmpty() && ds->fieldValue(QStringLiteral("CD_RESPOSTA")).isNull()) {
        shell::runGuarded([ds] { ds->refreshRecord(); });
    }
    AtualizarSituacao();
}

void TfrmInutilizacaoNumeracaoNFe::btnSolicitarClick()
{
    DataSet* ds = dsPadrao->dataSet();
    if (!ds || !ds->active() || ds->isEmpty())
        return;
    // A row being typed is saved first.
    if (ds->state() == DataSetState::Edit || ds->state() == DataSetState::Insert) {
        binder_->commitAll();
        platform::db::saveAsUnit(*ds, shared::mainConnection().IBTransaction);
        // The toolbar's count of requests follows the row saved here.
        if (TfrmMenuPrincipal* mw = frmMenuPrincipal())
            mw->TotalRegistros();
    }
    const int id = ds->fieldValue(QStringLiteral("ID_NFE_INUTIL")).toInt();
    if (!exchange::SolicitarInutilizacaoNFe(id).isEmpty())
        ds->refreshRecord();
    AtualizarSituacao();
}

namespace exchange::forms {

void installInutilizacaoNumeracaoNFe()
{
    shell::registerForm(QStringLiteral("TfrmInutilizacaoNumeracaoNFe"), [](QWidget* p) { return new TfrmInutilizacaoNumeracaoNFe(p); });
}

}  // namespace exchange::forms
