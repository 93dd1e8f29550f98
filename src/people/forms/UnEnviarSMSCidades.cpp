#include "people/forms/UnEnviarSMSCidades.h"
#include "shared/UnDatas.h"

#include "people/UnEnviarSMS.h"
#include "people/UnImportacaoCidadeIBGE.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "shared/MainConnection.h"
#include "shared/UnWeb.h"
#include "shell/forms/Application.h"
#include "shell/forms/FormRegistry.h"
#include "shell/forms/UnAguarde.h"
#include "shell/forms/UnMenuPrincipal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {

platform::db::Transaction& smsTransacao() { return shared::mainConnection().IBTransaction; }

QLineEdit* smsEdit(const char* nome, int maximo, int largura)
{
    auto* e = new QLineEdit;
    e->setObjectName(QLatin1String(nome));
    e->setMaxLength(maximo);
    e->setMinimumWidth(e->fontMetrics().horizontalAdvance(QString(largura, QLatin1Char('n'))));
    return e;
}

void smsGuarda(QPushButton* b, QObject* alvo, std::function<void()> acao)
{
    QObject::connect(b, &QPushButton::clicked, alvo, [acao] { shell::runGuarded(acao); });
}

}  // namespace

// --- SMS ---

TfrmEnviarSMS::TfrmEnviarSMS(QWidget* parent) : TfrmParametroProcessamento(parent)
{
    setObjectName(QStringLiteral("frmEnviarSMS"));
    setWindowTitle(QStringLiteral("Enviar SMS"));
    btnConfirmar->setText(QStringLiteral("&Gerar Arquivo"));
    auto* g = new QGridLayout(areaParametros());
    auto* explica = new QLabel(QStringLiteral("Esta rotina irá gerar um arquivo para enviar SMS para os celulares das pessoas "
                                              "selecionadas.\nO arquivo será gerado no formato CSV, com o lay-out D da Zenvia - Connect."));
    explica->setWordWrap(true);
    g->addWidget(explica, 0, 0, 1, 2);
    edtTextoSMS = smsEdit("edtTextoSMS", 160, 60);
    edtCodigoArea = smsEdit("edtCodigoArea", 2, 4);
    edtNomeArquivo = smsEdit("edtNomeArquivo", 100, 48);
    edtRemetente = smsEdit("edtRemetente", 100, 40);
    const std::pair<const char*, QLineEdit*> campos[] = {{"Texto do SMS a ser enviado", edtTextoSMS},
                                                         {"Código de área da sua região (DDD)", edtCodigoArea},
                                                         {"Nome do arquivo a ser gerado", edtNomeArquivo},
                                                         {"Remetente", edtRemetente}};
    int linha = 1;
    for (const auto& [rotulo, edit] : campos) {
        auto* l = new QLabel(QString::fromUtf8(rotulo));
        l->setBuddy(edit);
        g->addWidget(l, linha, 0);
        g->addWidget(edit, linha++, 1, edit == edtCodigoArea ? Qt::AlignLeft : Qt::Alignment());
    }
    lblPessoasSelecionadas = new QLabel;
    lblPessoasSelecionadas->setObjectName(QStringLiteral("lblPessoasSelecionadas"));
    lblPessoasSelecionadas->setMinimumWidth(lblPessoasSelecionadas->fontMetrics().horizontalAdvance(
        people::TextoPessoasSelecionadas(9999999)));
    btnSelecionarPessoas = new QPushButton(QStringLiteral("Alterar Seleção de Pessoas"));
    btnSelecionarPessoas->setObjectName(QStringLiteral("btnSelecionarPessoas"));
    auto* h = new QHBoxLayout;
    h->addWidget(lblPessoasSelecionadas);
    h->addStretch();
    h->addWidget(btnSelecionarPessoas);
    g->addLayout(h, linha++, 0, 1, 2);
    g->setRowStretch(linha, 1);
    btnAcessarSite = new QPushButton(QStringLiteral("Acessar Site zenvia"));
    btnAcessarSite->setObjectName(QStringLiteral("btnAcessarSite"));
    if (auto* painel = Panel1 ? Panel1->layout() : nullptr)
        if (auto* caixa = qobject_cast<QBoxLayout*>(painel))
            caixa->insertWidget(0, btnAcessarSite);
    resize(sizeHint().expandedTo(QSize(640, 320)));
    smsGuarda(btnConfirmar, this, [this] { GeraArquivo(); });
    smsGuarda(btnSelecionarPessoas, this, [this] {
        if (auto* menu = dynamic_cast<TfrmMenuPrincipal*>(principal()))
            menu->AbreTelaRegistrada(QStringLiteral("TfrmSelecionarPessoas"));
    });
    smsGuarda(btnAcessarSite, this, [] {
        const QString portal = shared::settingValue(QStringLiteral("SMS/Portal")).trimmed();
        if (portal.isEmpty())
            platform::ui::refuse(QStringLiteral("O endereço do portal de SMS não está configurado (SMS/Portal)."),
                                 platform::ui::Icon::Information);
        shared::openDesktopUrl(QUrl(portal));
    });
}

void TfrmEnviarSMS::FormShow()
{
    TfrmParametroProcessamento::FormShow();
    shell::runGuarded([this] {
        const people::DadosSMS d = people::LeParametrosSMS(smsTransacao());
        edtTextoSMS->setText(d.texto);
        edtCodigoArea->setText(d.area);
        edtRemetente->setText(d.remetente);
        edtNomeArquivo->setText(people::NomeArquivoSMSPadrao(shared::agoraEmpresa()));
    });
}

void TfrmEnviarSMS::FormActivate()
{
    TfrmParametroProcessamento::FormActivate();
    shell::runGuarded([this] {
        lblPessoasSelecionadas->setText(people::TextoPessoasSelecionadas(people::ContaPessoasSelecionadasSMS(smsTransacao())));
    });
}

void TfrmEnviarSMS::GeraArquivo()
{
    people::DadosSMS d{edtTextoSMS->text(), edtCodigoArea->text(), edtNomeArquivo->text(), edtRemetente->text()};
    int campo = -1;
    try {
        people::ValidaDadosSMS(smsTransacao(), d, &campo);
    } catch (const platform::SilentAbort&) {
        QWidget* foco[4] = {btnSelecionarPessoas, edtTextoSMS, edtCodigoArea, edtNomeArquivo};
        if (campo >= 0 && campo < 4)
            foco[campo]->setFocus();
        throw;
    }
    const QString caminho = people::GeraArquivoSMS(smsTransacao(), d);
    const QFileInfo f(caminho);
    platform::ui::messageBox(QStringLiteral("Processamento realizado com sucesso. O arquivo %1 foi gravado na pasta %2")
                                 .arg(f.fileName(), QDir::toNativeSeparators(f.absolutePath() + QLatin1Char('/'))),
                             platform::ui::Icon::Warning);
    edtNomeArquivo->setText(people::NomeArquivoSMSPadrao(shared::agoraEmpresa()));
    shared::openDesktopUrl(QUrl::fromLocalFile(caminho));
}

// --- IBGE cities ---

TfrmParImportacaoCidadeIBGE::TfrmParImportacaoCidadeIBGE(QWidget* parent) : TfrmParametroProcessamento(parent)
{
    setObjectName(QStringLiteral("frmParImportacaoCidadeIBGE"));
    setWindowTitle(QStringLiteral("Importar Tabela de Cidades do IBGE"));
    btnConfirmar->setText(QStringLiteral("&Importar"));
    auto* v = new QVBoxLayout(areaParametros());
    auto* l = new QLabel(QStringLiteral("Selecione o Estado para Importação"));
    dbEstados = new QComboBox;
    dbEstados->setObjectName(QStringLiteral("dbEstados"));
    dbEstados->setMinimumContentsLength(24);
    l->setBuddy(dbEstados);
    chkLetraMaiuscula = new QCheckBox(QStringLiteral("Gravar os nomes das cidades com letras maiúsculas"));
    chkLetraMaiuscula->setObjectName(QStringLiteral("chkLetraMaiuscula"));
    gg = new QProgressBar;
    gg->setObjectName(QStringLiteral("gg"));
    gg->hide();
    Label2 = new QLabel;
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setMinimumWidth(Label2->fontMetrics().horizontalAdvance(QStringLiteral("00000/00000")));
    v->addWidget(l);
    v->addWidget(dbEstados, 0, Qt::AlignLeft);
    v->addWidget(chkLetraMaiuscula);
    v->addWidget(gg);
    v->addWidget(Label2);
    v->addStretch();
    resize(sizeHint().expandedTo(QSize(460, 260)));
    smsGuarda(btnConfirmar, this, [this] { Importa(); });
}

void TfrmParImportacaoCidadeIBGE::FormActivate()
{
    TfrmParametroProcessamento::FormActivate();
    shell::runGuarded([this] {
        if (dbEstados->count() > 0)
            return;
        // Without the municipalities database there is nothing to import:
        // the form offers it and closes when the offer is declined.
        if (people::BancoMunicipios::arquivoAusente() && !OfereceDownload()) {
            QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
            return;
        }
        dbEstados->addItem(QStringLiteral("<TODOS>"), QString());
        for (const auto& [uf, nome] : people::EstadosImportacaoIBGE(smsTransacao()))
            dbEstados->addItem(nome, uf);
    });
}

bool TfrmParImportacaoCidadeIBGE::OfereceDownload()
{
    if (!platform::ui::askYesNo(QStringLiteral("A tabela de cidades do IBGE não foi encontrada no servidor.\n"
                                               "Deseja baixar este arquivo da internet?")))
        return false;
    const QString destino = shared::settingValue(QStringLiteral("MunicipiosIBGE/Banco")).trimmed();
    if (destino.isEmpty())
        platform::ui::refuse(QStringLiteral("O banco de municípios do IBGE não está configurado (MunicipiosIBGE/Banco)."),
                             platform::ui::Icon::Information);
    const QString url = RetornaURLServidorArquivos() + QStringLiteral("/suporte/documentos/tabelas/MunicipiosIBGE.FDB");
    if (!VerificaURLAcessivel(url))
        platform::ui::refuse(QStringLiteral("Arquivo não encontrado"));
    bool baixado = false;
    {
        TfrmAguarde aguarde(this);
        aguarde.Mostra(QStringLiteral("Baixando o arquivo da Internet. Aguarde..."));
        baixado = BaixaArquivoURL(url, destino);
    }
    if (!baixado)
        platform::ui::refuse(QStringLiteral("Não foi possível realizar o download do arquivo. Verifique se o acesso à Internet está "
                                            "funcionando corretamente."));
    return true;
}

void TfrmParImportacaoCidadeIBGE::Importa()
{
    if (dbEstados->currentIndex() < 0 || dbEstados->currentText().trimmed().isEmpty())
        platform::ui::refuse(QStringLiteral("Informe o estado para importação."));
    if (people::BancoMunicipios::arquivoAusente()) {
        platform::ui::messageBox(QStringLiteral("Não foi encontrado o arquivo MunicipiosIBGE.FDB"), platform::ui::Icon::Warning);
        if (!OfereceDownload())
            return;
    }
    municipios_ = std::make_unique<people::BancoMunicipios>();
    if (!municipios_->conecta())
        platform::ui::refuse(QStringLiteral("Falha ao conectar no banco de CEP"));
    const QString uf = dbEstados->currentData().toString();
    const auto lista = municipios_->municipios(uf);
    struct Limpa {
        TfrmParImportacaoCidadeIBGE* f;
        ~Limpa()
        {
            f->gg->reset();
            f->gg->hide();
            f->Label2->clear();
        }
    } limpa{this};
    Label2->setText(QStringLiteral("Aguarde"));
    gg->setRange(0, std::max<int>(1, int(lista.size())));
    gg->show();
    people::ResultadoCidadesIBGE r;
    try {
        r = people::ImportaCidadesIBGE(smsTransacao(), lista, uf.isEmpty(), chkLetraMaiuscula->isChecked(), [this](int n, int total) {
            gg->setValue(n);
            Label2->setText(QStringLiteral("%1/%2").arg(n).arg(total));
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        });
    } catch (const platform::SilentAbort&) {
        throw;
    } catch (const std::exception&) {
        platform::ui::refuse(QStringLiteral("Houve um erro durante o processamento !"), platform::ui::Icon::Error);
    }
    if (!r.estadoAusente.isEmpty())
        platform::ui::refuse(QStringLiteral("Inclua o estado %1 na tabela de estados e repita este processamento.").arg(r.estadoAusente),
                             platform::ui::Icon::Information, QStringLiteral("Aviso do sistema"));
    platform::ui::messageBox(QStringLiteral("Importação efetuada com sucesso !"), platform::ui::Icon::Warning);
}

namespace people::forms {

void installEnviarSMSCidades()
{
    shell::registerForm(QStringLiteral("TfrmEnviarSMS"), [](QWidget* parent) -> QWidget* { return new TfrmEnviarSMS(parent); });
    shell::registerForm(QStringLiteral("TfrmParImportacaoCidadeIBGE"),
                        [](QWidget* parent) -> QWidget* { return new TfrmParImportacaoCidadeIBGE(parent); });
}

}  // namespace people::forms
