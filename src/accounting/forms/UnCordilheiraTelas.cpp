#include "accounting/forms/UnCordilheiraTelas.h"
#include "shared/UnDatas.h"

#include "accounting/UnArquivoCordilheira.h"
#include "accounting/UnConciliacaoContabil.h"
#include "accounting/UnLancamentoContabilCordilheira.h"
#include "data/UndmLookUp.h"
#include "data/forms/ListaLookUpTela.h"
#include "platform/core/Messages.h"
#include "platform/db/DataSet.h"
#include "shared/UnProgresso.h"
#include "shared/UnShell.h"
#include "shared/UnTexto.h"
#include "shared/UnValoresNatureza.h"
#include "shell/forms/Application.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

namespace {

void empresasCordilheira(QComboBox* combo)
{
    data::forms::encheListaLookUp(combo, QStringLiteral("IBQ_Empresa"), data::forms::PrimeiraEscolha{QString(), 0}, QStringLiteral("NM_PESQUISA"));
}

void selecionaEmpresaCordilheira(QComboBox* combo, int id)
{
    if (id == 0)
        return;
    if (const int i = combo->findData(id); i >= 0)
        combo->setCurrentIndex(i);
}

void rotulosCordilheira(QFormLayout* f, std::initializer_list<QWidget*> campos)
{
    for (QWidget* w : campos)
        if (auto* l = qobject_cast<QLabel*>(f->labelForField(w)))
            l->setBuddy(w);
}

}  // namespace


// --- NOTASAI.txt ------------------------------------------------------------------

TfrmParGeraArquivoCordilheira::TfrmParGeraArquivoCordilheira(QWidget* parent) : TfrmParametroProcessamento(parent)
{
    setObjectName(QStringLiteral("frmParGeraArquivoCordilheira"));
    setWindowTitle(QStringLiteral("Gerar Arquivo Cordilheira"));
    auto* f = new QFormLayout(areaParametros());
    lkEmpresa = new QComboBox(areaParametros());
    lkEmpresa->setObjectName(QStringLiteral("lkEmpresa"));
    lkEmpresa->setMinimumContentsLength(32);
    f->addRow(QStringLiteral("&Nossa Zodurad"), lkEmpresa);
    mskDataInicio = new QLineEdit(areaParametros());
    mskDataInicio->setObjectName(QStringLiteral("mskDataInicio"));
    mskDataInicio->setInputMask(QStringLiteral("99/9999"));
    mskDataInicio->setMaximumWidth(90);
    f->addRow(QStringLiteral("&Mês/Ano do Movimento"), mskDataInicio);
    chkIncluirRegistroTipo4 = new QCheckBox(QStringLiteral("Incluir os registros tipo &4 (Emitentes/Destinatários)"), areaParametros());
    chkIncluirRegistroTipo4->setObjectName(QStringLiteral("chkIncluirRegistroTipo4"));
    chkIncluirRegistroTipo4->setChecked(true);
    f->addRow(QString(), chkIncluirRegistroTipo4);
    chkIncluirRegistroTipo2 = new QCheckBox(QStringLiteral("Incluir os registros tipo &2 (Produtos da Nfs)"), areaParametros());
    chkIncluirRegistroTipo2->setObjectName(QStringLiteral("chkIncluirRegistroTipo2"));
    f->addRow(QString(), chkIncluirRegistroTipo2);
    rotulosCordilheira(f, {lkEmpresa, mskDataInicio});
    connect(btnConfirmar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnConfirmarClick(); }); });
    resize(520, 200);
}

void TfrmParGeraArquivoCordilheira::FormShow()
{
    TfrmParametroProcessamento::FormShow();
    empresasCordilheira(lkEmpresa);
    selecionaEmpresaCordilheira(lkEmpresa, RetornaEmpresaPadrao());
}

void TfrmParGeraArquivoCordilheira::FormActivate()
{
    TfrmParametroProcessamento::FormActivate();
    mskDataInicio->setText(shared::hoje().toString(QStringLiteral("MM/yyyy")));
    empresasCordilheira(lkEmpresa);
}

void TfrmParGeraArquivoCordilheira::btnConfirmarClick()
{
    struct Fecha {
        ~Fecha() { FechaProgresso(); }
    } fecha;
    MostraProgresso();
    QString fase;
    accounting::AcompanhamentoCordilheira a;
    a.progresso = [&fase](const QString& titulo, int pos, int total) {
        if (titulo != fase) {
            fase = titulo;
            IniciaProgresso(QStringLiteral("Aviso Sistema"), titulo, QStringLiteral("0 de %1").arg(total), 0, total);
        }
        if (pos > 0)
            IncrementaProgresso();
    };
    const accounting::ResultadoCordilheira r = accounting::GeraArquivoCordilheira(
        lkEmpresa->currentData().toInt(), mskDataInicio->text(), chkIncluirRegistroTipo4->isChecked(),
        chkIncluirRegistroTipo2->isChecked(), shared::hoje(), sArquivo, a);
    FechaProgresso();
    if (r.cancelado)
        return;
    const QString pasta = QDir::toNativeSeparators(QFileInfo(sArquivo).absolutePath());
    const QString texto = QStringLiteral("O Arquivo ") + pasta + QDir::separator() + QStringLiteral("NOTASAI.txt foi gerado ")
        + (r.comErros ? QStringLiteral("COM ERROS.") : QStringLiteral("com sucessso.")) + QLatin1Char('\r')
        + QStringLiteral("Deseja Abrir o Arquivo ?");
    if (platform::ui::messageBox(texto, platform::ui::Icon::Information, platform::ui::Yes | platform::ui::No,
                                 QStringLiteral("Aviso do sistema"))
        == platform::ui::Yes)
        ExecutaShell(sArquivo);
}

// --- Entries file -----------------------------------------------------------------

TfrmParLancamentoContabilCordilheira::TfrmParLancamentoContabilCordilheira(QWidget* parent)
    : TfrmParametroProcessamento(parent)
{
    setObjectName(QStringLiteral("frmParLancamentoContabilCordilheira"));
    setWindowTitle(QStringLiteral("Lançamentos Contábeis para Cordilheira"));
    btnConfirmar->setText(QStringLiteral("&Gerar Arquivo"));
    auto* f = new QFormLayout(areaParametros());
    lkNossaEmpresa = new QComboBox(areaParametros());
    lkNossaEmpresa->setObjectName(QStringLiteral("lkNossaEmpresa"));
    lkNossaEmpresa->setMinimumContentsLength(32);
    f->addRow(QStringLiteral("&Nossa Zodurad"), lkNossaEmpresa);
    auto* periodo = new QHBoxLayout;
    dtInicial = new QDateEdit(areaParametros());
    dtInicial->setObjectName(QStringLiteral("dtInicial"));
    dtInicial->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    dtInicial->setCalendarPopup(true);
    dtFinal = new QDateEdit(areaParametros());
    dtFinal->setObjectName(QStringLiteral("dtFinal"));
    dtFinal->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    dtFinal->setCalendarPopup(true);
    auto* a = new QLabel(QStringLiteral("&a"), areaParametros());
    a->setBuddy(dtFinal);
    periodo->addWidget(dtInicial);
    periodo->addWidget(a);
    periodo->addWidget(dtFinal);
    periodo->addStretch(1);
    f->addRow(QStringLiteral("&Período de"), periodo);
    rotulosCordilheira(f, {lkNossaEmpresa});
    if (auto* l = qobject_cast<QLabel*>(f->labelForField(periodo)))
        l->setBuddy(dtInicial);
    connect(btnConfirmar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnConfirmarClick(); }); });
    resize(520, 170);
}

void TfrmParLancamentoContabilCordilheira::FormShow()
{
    TfrmParametroProcessamento::FormShow();
    empresasCordilheira(lkNossaEmpresa);
    dtInicial->setDate(shared::hoje());
    dtFinal->setDate(shared::hoje());
}

void TfrmParLancamentoContabilCordilheira::btnConfirmarClick()
{
    const accounting::ResultadoLancamentosCordilheira r = accounting::GeraArquivoLancamentosCordilheira(
        lkNossaEmpresa->currentData().toInt(), dtInicial->date(), dtFinal->date());
    it_sArquivo = r.csv;
    if (r.linhasLog > 0
        && platform::ui::messageBox(QStringLiteral("Ocorreram alguns problemas na geração do arquivo. Deseja abrir o arquivo de log?"),
                                    platform::ui::Icon::Information, platform::ui::Yes | platform::ui::No)
            == platform::ui::Yes)
        ExecutaShell(r.log);
    ExecutaShell(r.csv);
}

// --- Reconciliation workbook --------------------------------------------------------

TfrmParRelConciliacaoContabel::TfrmParRelConciliacaoContabel(QWidget* parent) : TfrmParametroRelatorio(parent)
{
    setObjectName(QStringLiteral("frmParRelConciliacaoContabel"));
    setWindowTitle(QStringLiteral("Relatório de Conciliação Contábil"));
    btnConfirmar->setText(QStringLiteral("&Gerar Arquivo Excel"));
    btnConfirmar->setMinimumWidth(btnConfirmar->fontMetrics().horizontalAdvance(btnConfirmar->text()) + 24);
    auto* f = new QFormLayout(areaParametros());
    lkEmpresa = new QComboBox(areaParametros());
    lkEmpresa->setObjectName(QStringLiteral("lkEmpresa"));
    lkEmpresa->setMinimumContentsLength(32);
    f->addRow(QStringLiteral("&") + NomeCategoriaPessoa(QStringLiteral("NOSSA EMPRESA")), lkEmpresa);
    auto* periodo = new QHBoxLayout;
    dtInicio = new QDateEdit(areaParametros());
    dtInicio->setObjectName(QStringLiteral("dtInicio"));
    dtFinal = new QDateEdit(areaParametros());
    dtFinal->setObjectName(QStringLiteral("dtFinal"));
    for (QDateEdit* e : {dtInicio, dtFinal}) {
        e->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        e->setCalendarPopup(true);
    }
    auto* a = new QLabel(QStringLiteral("&à"), areaParametros());
    a->setBuddy(dtFinal);
    periodo->addWidget(dtInicio);
    periodo->addWidget(a);
    periodo->addWidget(dtFinal);
    periodo->addStretch(1);
    f->addRow(QStringLiteral("&Movimentos de"), periodo);
    RadioGroup1 = new QGroupBox(QStringLiteral("Tipos de Movimento"), areaParametros());
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    auto* tipos = new QHBoxLayout(RadioGroup1);
    rbEntrada = new QRadioButton(QStringLiteral("&Entrada"), RadioGroup1);
    rbEntrada->setObjectName(QStringLiteral("rbEntrada"));
    rbSaida = new QRadioButton(QStringLiteral("&Saída"), RadioGroup1);
    rbSaida->setObjectName(QStringLiteral("rbSaida"));
    tipos->addWidget(rbEntrada);
    tipos->addWidget(rbSaida);
    rbEntrada->setChecked(true);
    f->addRow(QString(), RadioGroup1);
    lkDestinatario = new QComboBox(areaParametros());
    lkDestinatario->setObjectName(QStringLiteral("lkDestinatario"));
    lkDestinatario->setMinimumContentsLength(32);
    f->addRow(QStringLiteral("&Remetente/Destinatário"), lkDestinatario);
    lkNaturezaOperacao = new QComboBox(areaParametros());
    lkNaturezaOperacao->setObjectName(QStringLiteral("lkNaturezaOperacao"));
    lkNaturezaOperacao->setMinimumContentsLength(32);
    f->addRow(QStringLiteral("Na&tureza de Operação"), lkNaturezaOperacao);
    mskNomeRelatorio = new QLineEdit(QStringLiteral("Relatório de Conciliação Contábil"), areaParametros());
    mskNomeRelatorio->setObjectName(QStringLiteral("mskNomeRelatorio"));
    f->addRow(QStringLiteral("N&ome do Relatório"), mskNomeRelatorio);
    rotulosCordilheira(f, {lkEmpresa, lkDestinatario, lkNaturezaOperacao, mskNomeRelatorio});
    if (auto* l = qobject_cast<QLabel*>(f->labelForField(periodo)))
        l->setBuddy(dtInicio);
    connect(btnConfirmar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnConfirmarClick(); }); });
    resize(560, 330);
}

void TfrmParRelConciliacaoContabel::FormShow()
{
    TfrmParametroRelatorio::FormShow();
    empresasCordilheira(lkEmpresa);
    selecionaEmpresaCordilheira(lkEmpresa, RetornaEmpresaPadrao());
    rbEntrada->setChecked(true);
    const QDate mes = shared::hoje().addMonths(-1);
    dtInicio->setDate(QDate(mes.year(), mes.month(), 1));
    dtFinal->setDate(QDate(mes.year(), mes.month(), mes.daysInMonth()));
    using data::forms::PrimeiraEscolha;
    data::forms::encheListaLookUp(lkDestinatario, QStringLiteral("IBQ_Pessoas"), PrimeiraEscolha{QStringLiteral("<TODOS>"), 0},
                                  QStringLiteral("NM_PESQUISA"));
    data::forms::encheListaLookUp(lkNaturezaOperacao, QStringLiteral("IBQ_Nat_Operacao"), PrimeiraEscolha{QStringLiteral("<TODAS>"), 0},
                                  QStringLiteral("NM_NATUREZA_INTERNO"));
}

void TfrmParRelConciliacaoContabel::btnConfirmarClick()
{
    accounting::ParametrosConciliacao p;
    p.idEmpresa = lkEmpresa->currentData().toInt();
    p.inicio = dtInicio->date();
    p.fim = dtFinal->date();
    p.entrada = rbEntrada->isChecked();
    p.idDestinatario = lkDestinatario->currentData().toInt();
    p.idNatureza = lkNaturezaOperacao->currentData().toInt();
    p.nomeRelatorio = mskNomeRelatorio->text();
    p.textoEmpresa = lkEmpresa->currentText();
    p.textoDestinatario = p.idDestinatario > 0 ? lkDestinatario->currentText() : QString();
    p.textoNatureza = p.idNatureza > 0 ? lkNaturezaOperacao->currentText() : QString();
    sArquivo = accounting::GeraPlanilhaConciliacao(p);
    ExecutaShell(sArquivo);
}
