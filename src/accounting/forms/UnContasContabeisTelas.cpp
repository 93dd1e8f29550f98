#include "accounting/forms/UnContasContabeisTelas.h"

#include "accounting/UnContasContabeis.h"
#include "data/UnDmDezeridi.h"
#include "data/UnDmFinanceiro.h"
#include "data/UndmLookUp.h"
#include "people/UnTabelasPessoa.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/db/DataSet.h"
#include "platform/ui/FieldBinder.h"
#include "products/forms/UnImportacoesPrecoDialogos.h"
#include "shared/MainConnection.h"
#include "shell/forms/Application.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// --- Chart of accounts -------------------------------------------------------------

TfrmPlanoContaContabeis::TfrmPlanoContaContabeis(QWidget* parent)
    : TfrmCadastroTabelaPessoas(parent, QStringLiteral("frmPlanoContaContabeis"), QStringLiteral("Contas Contábeis"))
{
    if (DmDezeridi)
        usaDados(DmDezeridi->IBQ_TAB_PLANO_CONTA_CONTAB);
    if (dados)
        dados->fieldDef(QStringLiteral("ID_PLANO_CONTA_CONTAB")).visible = false;
    texto("CD_CTA", QStringLiteral("Código da Conta"));
    texto("NM_CTA", QStringLiteral("Nome da Conta"));
    lkTipoConta = lista("CD_IND_CTA", QStringLiteral("Tipo de Conta"));
    people::ItensLista tipos{{QStringLiteral("S"), QStringLiteral("S - Sintética (grupo de contas)")},
                             {QStringLiteral("A"), QStringLiteral("A - Analítica (conta)")}};
    enche(lkTipoConta, tipos);
    lkNaturezaConta = lista("CD_NAT_CC", QStringLiteral("Natureza da Conta"));
    texto("NO_NIVEL_CTA", QStringLiteral("Nível da Conta"));
    texto("CD_CTA_REF", QStringLiteral("Plano de Contas Referenciado RFB"));
    ckbContaEmpresa = new QCheckBox(QStringLiteral("Conta Específica do Estabelecimento"), ficha);
    ckbContaEmpresa->setObjectName(QStringLiteral("ST_CTA_EMPRESA"));
    binder->bind(ckbContaEmpresa, QStringLiteral("ST_CTA_EMPRESA"));
    formulario->addRow(QString(), ckbContaEmpresa);
    titulo("ST_CTA_EMPRESA", QStringLiteral("Conta Específica do Estabelecimento"));
    cresceParaAFicha();
    resize(std::max(width(), 640), height());
}

void TfrmPlanoContaContabeis::FormShow()
{
    TfrmCadastroTabelaPessoas::FormShow();
    // The natures of option list 85, by their description.
    // Read again at every activation.
    listaReabertaNaAtivacao(lkNaturezaConta, [this] {
        binder->commitAll();
        enche(lkNaturezaConta, accounting::ListaNaturezasConta(shared::mainConnection().IBTransaction));
        binder->refresh();
    });
}

// --- Specific accounts -------------------------------------------------------------

TfrmCadastroContaContabilEspecifica::TfrmCadastroContaContabilEspecifica(QWidget* parent)
    : TfrmCadastroTabelaPessoas(parent, QStringLiteral("frmCadastroContaContabilEspecifica"),
                                QStringLiteral("Contas Contábeis Específicas"))
{
    if (dmFinanceiro) {
        platform::db::DataSet& ds = dmFinanceiro->IBQ_CAD_CONTA_CONTABIL_ESPECIFICA;
        usaDados(ds);
        ds.fieldDef(QStringLiteral("ID_CONTA_CONTABIL_ESPECIFICA")).visible = false;
        // The grid names the company and the item, not their keys.
        if (dmLookUp && !ds.findFieldDef(QStringLiteral("LKNOSSAEMPRESA"))) {
            auto lookup = [&ds](const char* nome, const char* chave, platform::db::DataSet& origem, const char* chaveOrigem,
                                const char* resultado) {
                platform::db::FieldDef d;
                d.name = QLatin1String(nome);
                d.kind = platform::db::FieldKind::Lookup;
                d.type = platform::db::FieldType::VarChar;
                d.size = 40;
                d.readOnly = true;
                d.keyFields = QLatin1String(chave);
                d.lookupDataSet = &origem;
                d.lookupKeyFields = QLatin1String(chaveOrigem);
                d.lookupResultField = QLatin1String(resultado);
                ds.addField(d);
            };
            lookup("LKNOSSAEMPRESA", "ID_EMPRESA", dmLookUp->Reabre(QStringLiteral("IBQ_Empresa")), "ID_PESSOA", "NM_PESQUISA");
            lookup("LKINFORMACAOCONTABIL", "ID_INFORMACAO_CONTABIL",
                   dmLookUp->Reabre(QStringLiteral("IBQ_FIX_INFORMACAO_CONTABIL")), "ID_INFORMACAO_CONTABIL",
                   "DS_INFORMACAO_CONTABIL");
        }
        for (const char* chave : {"ID_EMPRESA", "ID_INFORMACAO_CONTABIL"})
            ds.fieldDef(QLatin1String(chave)).visible = false;
    }
    lkNossaEmpresa = lista("ID_EMPRESA", QStringLiteral("Nossa Zodurad"));
    titulo("LKNOSSAEMPRESA", QStringLiteral("Nossa Zodurad"));
    lkInformacaoContabil = lista("ID_INFORMACAO_CONTABIL", QStringLiteral("Informação Contábil"));
    titulo("LKINFORMACAOCONTABIL", QStringLiteral("Informação Contábil"));
    texto("CD_CONTA_CONTABIL_PAGTO", QStringLiteral("Conta Contábil para Pagamento"), 0, true);
    texto("CD_CONTA_CONTABIL_RECEBTO", QStringLiteral("Conta Contábil para Recebimento"), 0, true);
    // Wide enough for the grid's four columns.
    resize(std::max(width(), 900), height());
}

void TfrmCadastroContaContabilEspecifica::FormActivate()
{
    TfrmCadastroTabelaPessoas::FormActivate();
    abreListas();
    binder->refresh();
}

void TfrmCadastroContaContabilEspecifica::abreListas()
{
    auto& tr = shared::mainConnection().IBTransaction;
    enche(lkNossaEmpresa, people::ListaNossasEmpresas(tr));
    enche(lkInformacaoContabil, accounting::ListaInformacoesContabeis(tr));
}

// --- Client and supplier list ------------------------------------------------------

TfrmAtualizarContaContabilClienteFornecedor::TfrmAtualizarContaContabilClienteFornecedor(QWidget* parent)
    : TfrmParametroProcessamento(parent)
{
    setObjectName(QStringLiteral("frmAtualizarContaContabilClienteFornecedor"));
    setWindowTitle(QStringLiteral("Atualizar Conta Contábil de Clientes e Fornecedores"));
    btnConfirmar->setText(QStringLiteral("&Atualizar Contas Contábeis"));
    btnConfirmar->setMinimumWidth(btnConfirmar->sizeHint().width() + 12);
    auto* v = new QVBoxLayout(areaParametros());
    auto* explicacao = new QLabel(QStringLiteral("Este processamento irá atualizar as contas contábeis para identificação "
                                                 "dos clientes e fornecedores"),
                                  areaParametros());
    explicacao->setWordWrap(true);
    v->addWidget(explicacao);
    auto* rotulo = new QLabel(QStringLiteral("Selecione o Arquivo:"), areaParametros());
    feArquivo = new TfraArquivoImportacao(QStringLiteral("Arquivos do Excel (*.xlsx *.xls)"), QStringLiteral("Arquivo XLS"),
                                          areaParametros());
    feArquivo->setObjectName(QStringLiteral("feArquivo"));
    rotulo->setBuddy(feArquivo->edtArquivo);
    v->addWidget(rotulo);
    v->addWidget(feArquivo);
    auto* g = new QGridLayout;
    lblTituloNossaEmpresa = new QLabel(QStringLiteral("Nossa Zodurad:"), areaParametros());
    lblNossaEmpresa = new QLabel(areaParametros());
    lblNossaEmpresa->setObjectName(QStringLiteral("lblNossaEmpresa"));
    lblTituloTipoArquivo = new QLabel(QStringLiteral("Tipo de Arquivo:"), areaParametros());
    lblTipoArquivo = new QLabel(areaParametros());
    lblTipoArquivo->setObjectName(QStringLiteral("lblTipoArquivo"));
    g->addWidget(lblTituloNossaEmpresa, 0, 0);
    g->addWidget(lblNossaEmpresa, 0, 1);
    g->addWidget(lblTituloTipoArquivo, 1, 0);
    g->addWidget(lblTipoArquivo, 1, 1);
    g->setColumnStretch(1, 1);
    v->addLayout(g);
    v->addStretch();
    mostraIdentificacao(false);
    connect(btnConfirmar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnConfirmarClick(); }); });
    resize(560, 260);
}

void TfrmAtualizarContaContabilClienteFornecedor::mostraIdentificacao(bool visivel)
{
    for (QWidget* w : {static_cast<QWidget*>(lblTituloNossaEmpresa), static_cast<QWidget*>(lblNossaEmpresa),
                       static_cast<QWidget*>(lblTituloTipoArquivo), static_cast<QWidget*>(lblTipoArquivo)})
        w->setVisible(visivel);
}

void TfrmAtualizarContaContabilClienteFornecedor::btnConfirmarClick()
{
    struct Esconde {
        TfrmAtualizarContaContabilClienteFornecedor* f;
        ~Esconde() { f->mostraIdentificacao(false); }
    } esconde{this};
    const QString arquivo = feArquivo->arquivo();
    accounting::ValidaArquivoContasContabeis(arquivo);
    const accounting::ListaContasContabeis lista = accounting::LeListaContasContabeis(arquivo);
    lblNossaEmpresa->setText(lista.nomeEmpresa);
    lblTipoArquivo->setText(lista.titulo);
    mostraIdentificacao(true);
    if (!platform::ui::askYesNo(QStringLiteral("Confirma a atualização das contas contábeis?")))
        return;
    const int atualizadas = accounting::AtualizaContasContabeis(lista);
    platform::ui::showWarning(QStringLiteral("Processamento concluído com sucesso. Foram atualizadas ")
                              + QLocale(QLocale::Portuguese, QLocale::Brazil).toString(atualizadas)
                              + QStringLiteral(" pessoas"));
}
