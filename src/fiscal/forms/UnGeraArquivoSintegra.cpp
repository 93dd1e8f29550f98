#include "fiscal/forms/UnGeraArquivoSintegra.h"
#include "shared/UnDatas.h"

#include "fiscal/UnDocumentosForaDoPeriodo.h"
#include "fiscal/UnSintegra.h"
#include "fiscal/UnSpedFiscal.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "shared/MainConnection.h"
#include "shared/UnTexto.h"
#include "shell/forms/Application.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TfrmGeraArquivoSintegra::TfrmGeraArquivoSintegra(QWidget* parent) : TfrmParametroRelatorio(parent)
{
    setObjectName(QStringLiteral("frmGeraArquivoSintegra"));
    setWindowTitle(QStringLiteral("Gerar Arquivo Sintegra"));
    QWidget* area = areaParametros();
    auto* layout = new QVBoxLayout(area);

    auto* form = new QFormLayout;
    dblNossaEmpresa = new QComboBox(area);
    dblNossaEmpresa->setObjectName(QStringLiteral("dblNossaEmpresa"));
    dblNossaEmpresa->setMinimumWidth(320);
    Label1 = new QLabel(QStringLiteral("Nossa Zodurad"), area);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setBuddy(dblNossaEmpresa);
    form->addRow(Label1, dblNossaEmpresa);

    auto* periodo = new QHBoxLayout;
    dtInicial = new QDateEdit(area);
    dtInicial->setObjectName(QStringLiteral("dtInicial"));
    dtFinal = new QDateEdit(area);
    dtFinal->setObjectName(QStringLiteral("dtFinal"));
    auto* rotuloA = new QLabel(QStringLiteral("a"), area);
    rotuloA->setBuddy(dtFinal);
    periodo->addWidget(dtInicial);
    periodo->addWidget(rotuloA);
    periodo->addWidget(dtFinal);
    periodo->addStretch(1);
    auto* rotuloPeriodo = new QLabel(QStringLiteral("&Período de"), area);
    rotuloPeriodo->setBuddy(dtInicial);
    form->addRow(rotuloPeriodo, periodo);
    layout->addLayout(form);

    auto* finalidade = new QGroupBox(QStringLiteral("   Finalidade da Apresentação   "), area);
    finalidade->setObjectName(QStringLiteral("gbFinalidade"));
    auto* linhaFinalidade = new QHBoxLayout(finalidade);
    RadioButton1 = new QRadioButton(QStringLiteral("&Normal"), finalidade);
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    RadioButton2 = new QRadioButton(QStringLiteral("&Retificação Total"), finalidade);
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    RadioButton1->setChecked(true);
    linhaFinalidade->addWidget(RadioButton1);
    linhaFinalidade->addWidget(RadioButton2);
    linhaFinalidade->addStretch(1);
    layout->addWidget(finalidade);

    auto* registros = new QGroupBox(QStringLiteral("Registros"), area);
    registros->setObjectName(QStringLiteral("gbRegistros"));
    auto* grade = new QGridLayout(registros);
    auto caixa = [&](const char* nome, const QString& texto, int linha, int coluna) {
        auto* c = new QCheckBox(texto, registros);
        c->setObjectName(QString::fromLatin1(nome));
        grade->addWidget(c, linha, coluna);
        return c;
    };
    ckbTipo60 = caixa("ckbTipo60", QStringLiteral("Incluir Registros Tipo 60 ( Cupom Fiscal - PDV )"), 0, 0);
    ckbTipo60D = caixa("ckbTipo60D", QStringLiteral("Incluir Registros Tipo 60D ( Resumo Diário PDV )"), 1, 0);
    ckbTipo60I = caixa("ckbTipo60I", QStringLiteral("Incluir Registros Tipo 60I ( Itens do PDV )"), 2, 0);
    chkTipo61 = caixa("chkTipo61", QStringLiteral("Incluir Registros Tipo 61 ( Nfs Modelos 2 e 4 )"), 0, 1);
    chkTipo61R = caixa("chkTipo61R", QStringLiteral("Incluir Registros Tipo 61R ( Produtos das Nfs Modelos 2 e 4 )"), 1, 1);
    ckbApenasDocumentosVenda = caixa("ckbApenasDocumentosVenda", QStringLiteral("Apenas documentos de venda"), 2, 1);
    ckbTipo74 = caixa("ckbTipo74", QStringLiteral("Incluir Registros Tipo 74 ( Inventário do Estoque )"), 3, 0);
    auto* inventario = new QHBoxLayout;
    auto* rotuloInventario = new QLabel(QStringLiteral("Data do in&ventário"), registros);
    dtInventario = new QDateEdit(registros);
    dtInventario->setObjectName(QStringLiteral("dtInventario"));
    rotuloInventario->setBuddy(dtInventario);
    CheckBox1 = new QCheckBox(QStringLiteral("Apenas Produtos Disponíveis para Venda"), registros);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    inventario->addWidget(rotuloInventario);
    inventario->addWidget(dtInventario);
    inventario->addSpacing(12);
    inventario->addWidget(CheckBox1);
    inventario->addStretch(1);
    grade->addLayout(inventario, 4, 0, 1, 2);
    layout->addWidget(registros);

    auto* grupo75 = new QGroupBox(QStringLiteral("Registro Tipo 75"), area);
    grupo75->setObjectName(QStringLiteral("gbRegistro75"));
    auto* form75 = new QFormLayout(grupo75);
    RxDBLookupCombo1 = new QComboBox(grupo75);
    RxDBLookupCombo1->setObjectName(QStringLiteral("RxDBLookupCombo1"));
    RxDBLookupCombo1->setMinimumWidth(120);
    auto* rotulo75 = new QLabel(QStringLiteral("Natureza de &Operação padrão para venda dentro do estado"), grupo75);
    rotulo75->setBuddy(RxDBLookupCombo1);
    form75->addRow(rotulo75, RxDBLookupCombo1);
    layout->addWidget(grupo75);

    auto* progresso = new QHBoxLayout;
    lblAguarde = new QLabel(QStringLiteral("Aguarde"), area);
    lblAguarde->setObjectName(QStringLiteral("lblAguarde"));
    Gauge1 = new QProgressBar(area);
    Gauge1->setObjectName(QStringLiteral("Gauge1"));
    Gauge1->setRange(0, 21);
    progresso->addWidget(lblAguarde);
    progresso->addWidget(Gauge1, 1);
    layout->addLayout(progresso);
    lblAguarde->hide();
    Gauge1->hide();
    layout->addStretch(1);

    for (QDateEdit* e : {dtInicial, dtFinal, dtInventario}) {
        e->setCalendarPopup(true);
        e->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    }
    btnConfirmar->setText(QStringLiteral("&Gerar Arquivo"));
    btnConfirmar->setFixedWidth(std::max(btnConfirmar->width(), btnConfirmar->sizeHint().width() + 12));
    for (QCheckBox* c : {ckbTipo74, ckbTipo60D, ckbTipo60I, chkTipo61, chkTipo61R})
        connect(c, &QCheckBox::toggled, this, [this] { ckbTipo74Click(); });
    connect(btnConfirmar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnConfirmarClick(); }); });
    ckbTipo74Click();

    setTabOrder(dblNossaEmpresa, dtInicial);
    setTabOrder(dtInicial, dtFinal);
    setTabOrder(dtFinal, RadioButton1);
    setTabOrder(RadioButton1, RadioButton2);
    setTabOrder(RadioButton2, ckbTipo60);
    setTabOrder(ckbTipo60, ckbTipo60D);
    setTabOrder(ckbTipo60D, ckbTipo60I);
    setTabOrder(ckbTipo60I, chkTipo61);
    setTabOrder(chkTipo61, chkTipo61R);
    setTabOrder(chkTipo61R, ckbApenasDocumentosVenda);
    setTabOrder(ckbApenasDocumentosVenda, ckbTipo74);
    setTabOrder(ckbTipo74, dtInventario);
    setTabOrder(dtInventario, CheckBox1);
    setTabOrder(CheckBox1, RxDBLookupCombo1);
    setTabOrder(RxDBLookupCombo1, btnConfirmar);
}

std::pair<QDate, QDate> TfrmGeraArquivoSintegra::PeriodoPadrao(const QDate& hoje)
{
    const QDate base = hoje.addDays(-30);
    return {QDate(base.year(), base.month(), 1), QDate(base.year(), base.month(), base.daysInMonth())};
}

void TfrmGeraArquivoSintegra::ckbTipo74Click()
{
    dtInventario->setEnabled(ckbTipo74->isChecked());
    CheckBox1->setEnabled(ckbTipo74->isChecked());
}

void TfrmGeraArquivoSintegra::carregaListas()
{
    auto& tr = shared::mainConnection().IBTransaction;
    const QVariant empresa = dblNossaEmpresa->currentData();
    dblNossaEmpresa->clear();
    for (const auto& [id, nome] : fiscal::sintegra::EmpresasSintegra(tr))
        dblNossaEmpresa->addItem(nome, id);
    if (empresa.isValid())
        dblNossaEmpresa->setCurrentIndex(dblNossaEmpresa->findData(empresa));
    const QVariant tipo = RxDBLookupCombo1->currentData();
    RxDBLookupCombo1->clear();
    for (const auto& [id, codigo] : fiscal::sintegra::NaturezasVendaSintegra(tr))
        RxDBLookupCombo1->addItem(codigo, id);
    // No type is chosen for the user: record 75's rates come from the type
    // he names.
    RxDBLookupCombo1->setCurrentIndex(tipo.isValid() ? RxDBLookupCombo1->findData(tipo) : -1);
}

void TfrmGeraArquivoSintegra::FormShow()
{
    TfrmParametroRelatorio::FormShow();
    // The lists come again at every activation.
    listaReabertaNaAtivacao(dblNossaEmpresa, [this] { carregaListas(); });
    Label1->setText(NomeCategoriaPessoa(QStringLiteral("NOSSA EMPRESA")));
    const int padrao = fiscal::sped::RetornaEmpresaParametro(shared::mainConnection().IBTransaction);
    if (padrao != 0)
        dblNossaEmpresa->setCurrentIndex(dblNossaEmpresa->findData(padrao));
    const auto [inicio, fim] = PeriodoPadrao(shared::hoje());
    dtInicial->setDate(inicio);
    dtFinal->setDate(fim);
    dtInventario->setDate(fim);
    ckbTipo74Click();
}

void TfrmGeraArquivoSintegra::FormActivate() { TfrmParametroRelatorio::FormActivate(); }

QString TfrmGeraArquivoSintegra::btnConfirmarClick()
{
    using platform::ui::Icon;
    auto aviso = [](const QString& texto, QWidget* foco) {
        platform::ui::messageBox(texto, Icon::Warning);
        if (foco)
            foco->setFocus();
        return QString();
    };
    if (RxDBLookupCombo1->currentIndex() < 0)
        return aviso(QStringLiteral("Informe a Natureza de Operação padrão para venda dentro do estado"), RxDBLookupCombo1);
    if (!dtInicial->date().isValid())
        return aviso(QStringLiteral("Informe a data inicial"), dtInicial);
    if (!dtFinal->date().isValid())
        return aviso(QStringLiteral("Informe a data final"), dtFinal);
    if (dblNossaEmpresa->currentIndex() < 0)
        return aviso(QStringLiteral("Nossa Zodurad não informada !"), dblNossaEmpresa);
    if (ckbTipo74->isChecked() && !dtInventario->date().isValid())
        return aviso(QStringLiteral("Data do inventário não informada !"), dtInventario);

    fiscal::sintegra::GeracaoSintegra g;
    g.tr = &shared::mainConnection().IBTransaction;
    g.idEmpresa = dblNossaEmpresa->currentData().toInt();
    g.dtInicial = dtInicial->date();
    g.dtFinal = dtFinal->date();
    g.finalidade = RadioButton2->isChecked() ? QStringLiteral("2") : QStringLiteral("1");
    g.tipo60 = ckbTipo60->isChecked();
    g.tipo60D = ckbTipo60D->isChecked();
    g.tipo60I = ckbTipo60I->isChecked();
    g.tipo61 = chkTipo61->isChecked();
    g.tipo61R = chkTipo61R->isChecked();
    g.tipo74 = ckbTipo74->isChecked();
    g.dtInventario = dtInventario->date();
    g.apenasDisponiveisVenda = CheckBox1->isChecked();
    g.apenasDocumentosVenda = ckbApenasDocumentosVenda->isChecked();
    g.idNatOperacao75 = RxDBLookupCombo1->currentData().toInt();
    g.progresso = [this](int passo) { Gauge1->setValue(passo); };

    lblAguarde->show();
    Gauge1->show();
    Gauge1->setValue(0);
    struct Esconde {
        TfrmGeraArquivoSintegra* f;
        ~Esconde()
        {
            f->lblAguarde->hide();
            f->Gauge1->hide();
            f->Gauge1->setValue(0);
        }
    } esconde{this};

    fiscal::sintegra::ResultadoSintegra resultado;
    try {
        resultado = fiscal::sintegra::GeraArquivoSintegra(g);
    } catch (const platform::SilentAbort&) {
        return {};
    } catch (const fiscal::sintegra::ErroSintegra& e) {
        platform::ui::messageBox(QString::fromUtf8(e.what()), Icon::Warning);
        return {};
    } catch (...) {
        platform::ui::messageBox(QStringLiteral("Ocorreu o seguinte erro no processamento: \r") + shell::errorText(std::current_exception())
                                     + QStringLiteral("\rO arquivo não foi gerado."),
                                 Icon::Warning);
        return {};
    }
    if (!resultado.criticas.isEmpty()) {
        platform::ui::messageBox(QStringLiteral("Existem documentos que precisam ser corrigidos.\rVerifique o arquivo de log gerado na pasta: \r")
                                     + QDir::toNativeSeparators(resultado.criticas),
                                 Icon::Warning);
        return resultado.criticas;
    }
    // A file without a document of the period, or without the NF-e captured
    // in it, says what it left out and why.
    if (const QString aviso = fiscal::AvisoDocumentosForaDoPeriodo(
            fiscal::ConfereDocumentosDoPeriodo(*g.tr, g.idEmpresa, g.dtInicial, g.dtFinal), g.dtInicial, g.dtFinal,
            resultado.arquivo);
        !aviso.isEmpty()) {
        platform::ui::messageBox(aviso, Icon::Warning);
        return resultado.arquivo;
    }
    platform::ui::messageBox(QStringLiteral("O Arquivo: ") + QDir::toNativeSeparators(resultado.arquivo) + QStringLiteral(" foi gerado com Sucesso!"),
                             Icon::Warning);
    return resultado.arquivo;
}
