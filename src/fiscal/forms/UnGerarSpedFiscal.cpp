#include "fiscal/forms/UnGerarSpedFiscal.h"

#include "fiscal/UnDocumentosForaDoPeriodo.h"
#include "people/forms/UnInformacoesEmpresa.h"
#include "shared/UnDatas.h"

#include "fiscal/UnSpedFiscal.h"
#include "fiscal/UnSpedFiscalLinha.h"
#include "fiscal/UnSpedFiscalVerificacoes.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "shared/MainConnection.h"
#include "shared/UnShell.h"
#include "shell/forms/Application.h"
#include "shell/forms/FormRegistry.h"
#include "shell/forms/UnMenuPrincipal.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TfrmGerarSpedFiscal2::TfrmGerarSpedFiscal2(QWidget* parent) : TfrmParametroProcessamento(parent)
{
    setObjectName(QStringLiteral("frmGerarSpedFiscal2"));
    setWindowTitle(QStringLiteral("Gerar SPED Fiscal"));
    QWidget* area = areaParametros();
    auto* layout = new QVBoxLayout(area);

    auto* form = new QFormLayout;
    auto* periodo = new QHBoxLayout;
    dtInicial = new QDateEdit(area);
    dtInicial->setObjectName(QStringLiteral("dtInicial"));
    dtFinal = new QDateEdit(area);
    dtFinal->setObjectName(QStringLiteral("dtFinal"));
    for (QDateEdit* e : {dtInicial, dtFinal}) {
        e->setCalendarPopup(true);
        e->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    }
    auto* rotuloA = new QLabel(QStringLiteral("a"), area);
    rotuloA->setBuddy(dtFinal);
    periodo->addWidget(dtInicial);
    periodo->addWidget(rotuloA);
    periodo->addWidget(dtFinal);
    periodo->addStretch(1);
    auto* rotuloPeriodo = new QLabel(QStringLiteral("&Período de"), area);
    rotuloPeriodo->setBuddy(dtInicial);
    form->addRow(rotuloPeriodo, periodo);

    auto* empresa = new QHBoxLayout;
    lkEmpresa = new QComboBox(area);
    lkEmpresa->setObjectName(QStringLiteral("lkEmpresa"));
    lkEmpresa->setMinimumWidth(320);
    btnConsultarSped = new QPushButton(QStringLiteral("EFD..."), area);
    btnConsultarSped->setObjectName(QStringLiteral("btnConsultarSped"));
    btnConsultarSped->setToolTip(QStringLiteral("Informações para EFD"));
    empresa->addWidget(lkEmpresa, 1);
    empresa->addWidget(btnConsultarSped);
    auto* rotuloEmpresa = new QLabel(QStringLiteral("Nossa &Zodurad"), area);
    rotuloEmpresa->setBuddy(lkEmpresa);
    form->addRow(rotuloEmpresa, empresa);
    layout->addLayout(form);

    rgTipoEnvio = new QGroupBox(QStringLiteral("Tipo de Escrituração"), area);
    rgTipoEnvio->setObjectName(QStringLiteral("rgTipoEnvio"));
    grupoTipoEnvio = new QButtonGroup(this);
    auto* tipos = new QGridLayout(rgTipoEnvio);
    const QStringList textosTipo{QStringLiteral("0 - Original"), QStringLiteral("1 - Retificadora")};
    for (int i = 0; i < textosTipo.size(); ++i) {
        auto* b = new QRadioButton(textosTipo[i], rgTipoEnvio);
        grupoTipoEnvio->addButton(b, i);
        tipos->addWidget(b, 0, i);
    }
    grupoTipoEnvio->button(0)->setChecked(true);
    layout->addWidget(rgTipoEnvio);

    rgInventario = new QGroupBox(QStringLiteral("Inventário Físico"), area);
    rgInventario->setObjectName(QStringLiteral("rgInventario"));
    grupoInventario = new QButtonGroup(this);
    auto* inventario = new QVBoxLayout(rgInventario);
    const QStringList textosInventario{
        QStringLiteral("Não Gerar"), QStringLiteral("01 - No final no período"),
        QStringLiteral("02 - Na mudança de forma de tributação da mercadoria (ICMS)"),
        QStringLiteral("03 - Na solicitação da baixa cadastral, paralisação temporária e outras situações"),
        QStringLiteral("04 - Na alteração de regime de pagamento (condição do contribuinte)")};
    for (int i = 0; i < textosInventario.size(); ++i) {
        auto* b = new QRadioButton(textosInventario[i], rgInventario);
        grupoInventario->addButton(b, i);
        inventario->addWidget(b);
    }
    grupoInventario->button(0)->setChecked(true);
    layout->addWidget(rgInventario);
    layout->addStretch(1);

    btnConfirmar->setText(QStringLiteral("&Confirmar"));
    btnMostrarArquivosGerados = new QPushButton(QStringLiteral("&Mostrar Arquivos Gerados"), Panel1);
    btnMostrarArquivosGerados->setObjectName(QStringLiteral("btnMostrarArquivosGerados"));
    if (auto* linha = qobject_cast<QBoxLayout*>(Panel1->layout()->itemAt(1)->layout()))
        linha->insertWidget(1, btnMostrarArquivosGerados);

    connect(btnConfirmar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnConfirmarClick(); }); });
    connect(btnConsultarSped, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnConsultarSpedClick(); }); });
    connect(btnMostrarArquivosGerados, &QPushButton::clicked, this,
            [this] { shell::runGuarded([this] { btnMostrarArquivosGeradosClick(); }); });
    setTabOrder(dtInicial, dtFinal);
    setTabOrder(dtFinal, lkEmpresa);
    setTabOrder(lkEmpresa, btnConsultarSped);
}

std::pair<QDate, QDate> TfrmGerarSpedFiscal2::PeriodoPadrao(const QDate& hoje)
{
    const QDate base = hoje.addDays(-30);
    const QDate inicio(base.year(), base.month(), 1);
    return {inicio, QDate(base.year(), base.month(), base.daysInMonth())};
}

void TfrmGerarSpedFiscal2::carregaEmpresas()
{
    const QVariant atual = lkEmpresa->currentData();
    lkEmpresa->clear();
    for (const auto& [id, nome] : fiscal::sped::EmpresasSped(shared::mainConnection().IBTransaction))
        lkEmpresa->addItem(nome, id);
    if (atual.isValid())
        lkEmpresa->setCurrentIndex(lkEmpresa->findData(atual));
}

void TfrmGerarSpedFiscal2::FormShow()
{
    TfrmParametroProcessamento::FormShow();
    carregaEmpresas();
    const int padrao = fiscal::sped::RetornaEmpresaParametro(shared::mainConnection().IBTransaction);
    if (padrao != 0)
        lkEmpresa->setCurrentIndex(lkEmpresa->findData(padrao));
    const auto [inicio, fim] = PeriodoPadrao(shared::hoje());
    dtInicial->setDate(inicio);
    dtFinal->setDate(fim);
}

void TfrmGerarSpedFiscal2::FormActivate()
{
    TfrmParametroProcessamento::FormActivate();
    carregaEmpresas();
}

QString TfrmGerarSpedFiscal2::btnConfirmarClick()
{
    fiscal::sped::GeracaoSped g;
    g.tr = &shared::mainConnection().IBTransaction;
    g.idEmpresa = lkEmpresa->currentData().toInt();
    g.dtInicial = dtInicial->date();
    g.dtFinal = dtFinal->date();
    g.tipoEnvio = grupoTipoEnvio->checkedId();
    g.inventario = std::max(0, grupoInventario->checkedId());
    try {
        fiscal::sped::VerificaDadosGeracao(g);
    } catch (const platform::SilentAbort&) {
        return {};
    }
    QString nome;
    std::vector<std::pair<QString, int>> fora;
    try {
        nome = fiscal::sped::GeraArquivoSped(g);
        fora = fiscal::sped::DocumentosForaDoSped(g);
    } catch (const platform::SilentAbort&) {
        return {};
    } catch (const fiscal::sped::RecusaLivroFiscal& recusa) {
        platform::ui::showWarning(QString::fromStdString(recusa.what()));
        return {};
    } catch (...) {
        platform::ui::messageBox(QStringLiteral("Ocorreu o seguinte erro no processamento: \r")
                                     + shell::errorText(std::current_exception())
                                     + QStringLiteral("\rEntre em contato com o administrador do sistema."),
                                 platform::ui::Icon::Warning);
        return {};
    }
    // Documents of the period whose operation type is not marked for the
    // book are told, with their count; a file without them is not a
    // success, whatever it holds.
    if (const QString aviso = fiscal::sped::AvisoDocumentosForaDoSped(fora); !aviso.isEmpty()) {
        platform::ui::showWarning(aviso);
        ExecutaShell(nome);
        platform::ui::showWarning(QStringLiteral("O arquivo foi gerado sem esses documentos e não está completo para a "
                                                 "entrega.\rO arquivo encontra-se em ")
                                  + QDir::toNativeSeparators(nome));
        return nome;
    }
    ExecutaShell(nome);
    // A file without a document of the period, or without the NF-e captured
    // in it, says what it left out and why.
    if (const QString aviso = fiscal::AvisoDocumentosForaDoPeriodo(
            fiscal::ConfereDocumentosDoPeriodo(*g.tr, g.idEmpresa, g.dtInicial, g.dtFinal), g.dtInicial, g.dtFinal, nome);
        !aviso.isEmpty()) {
        platform::ui::showWarning(aviso);
        return nome;
    }
    platform::ui::showInfo(QStringLiteral("Processamento concluído com sucesso!\rO arquivo encontra-se em ")
                           + QDir::toNativeSeparators(nome));
    return nome;
}

void TfrmGerarSpedFiscal2::btnConsultarSpedClick()
{
    const int id = lkEmpresa->currentData().toInt();
    TfrmMenuPrincipal* mw = frmMenuPrincipal();
    if (id <= 0 || !mw)
        return;
    if (mw->VerificaFormAtivo(QStringLiteral("TfrmInformacoesPessoaSPEDFiscal"), QStringLiteral("frmInformacoesPessoaSPEDFiscal")))
        return;
    if (auto* t = qobject_cast<TfrmInformacoesPessoaSPEDFiscal*>(mw->AbreTelaRegistrada(QStringLiteral("TfrmInformacoesPessoaSPEDFiscal")))) {
        t->setEmpresa(id);
        t->setWindowTitle(QStringLiteral("Informações para EFD - ") + lkEmpresa->currentText());
    }
}

void TfrmGerarSpedFiscal2::btnMostrarArquivosGeradosClick()
{
    const QString pasta = fiscal::sped::PastaSped();
    QDir().mkpath(pasta);
    ExecutaShell(pasta);
}
