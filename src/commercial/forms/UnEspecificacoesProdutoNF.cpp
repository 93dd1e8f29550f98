#include "commercial/forms/UnEspecificacoesProdutoNF.h"
#include "commercial/forms/UnNFComercio.h"

#include "commercial/UnAcessoDados.h"
#include "data/UnDmDezeridi.h"
#include "fiscal/UnCadastrosIBSCBS.h"
#include "fiscal/UnLeitoresFiscais.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/db/DataSet.h"
#include "platform/db/Sql.h"
#include "platform/ui/Messages.h"
#include "shared/UnNumeros.h"
#include "shared/UnSeleciona.h"
#include "shared/UnTexto.h"
#include "shell/forms/Application.h"
#include "shell/forms/FormRegistry.h"
#include "shell/forms/UnCadastroPadrao.h"
#include "shell/forms/UnMenuPrincipal.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QShortcut>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

using commercial::DadosItemNF;
using platform::Decimal;

namespace {

constexpr int kTexto = -1;
constexpr int kData = -2;
constexpr int kQtde = 9;

QString mascaraQuantidade()
{
    const QString m = shared::displayMasks().sMascaraQuantidade.trimmed();
    return m.isEmpty() ? QStringLiteral("#,##0.000") : m;
}

Decimal comoDecimal(const QVariant& v)
{
    if (!v.isValid() || v.isNull())
        return Decimal();
    if (v.userType() == qMetaTypeId<Decimal>())
        return v.value<Decimal>();
    return Decimal::parseBrazilian(v.toString()).value_or(Decimal::parseSql(v.toString()).value_or(Decimal()));
}

// A value as a field of `casas` places shows it.
QString formata(const QVariant& v, int casas)
{
    if (!v.isValid() || v.isNull())
        return casas >= 0 && casas <= 4 ? Decimal().toBrazilian(casas) : QString();
    if (casas == kData)
        return v.toDate().isValid() ? v.toDate().toString(QStringLiteral("dd/MM/yyyy")) : QString();
    if (casas == kQtde)
        return shared::formatMasked(comoDecimal(v), mascaraQuantidade());
    if (casas >= 0 && casas <= 4) {
        if (casas == 0 && v.typeId() == QMetaType::Int)
            return QString::number(v.toInt());
        return comoDecimal(v).toBrazilian(casas);
    }
    return v.toString();
}

QPushButton* botaoEspecificacoes(const char* nome, const QString& texto)
{
    auto* b = new QPushButton(texto);
    b->setObjectName(QLatin1String(nome));
    b->setAutoDefault(false);
    return b;
}

}  // namespace

// --- the CFOP dialog ---------------------------------------------------------------------------

TfrmDescricaoCFOPDetalhesItem::TfrmDescricaoCFOPDetalhesItem(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmDescricaoCFOPDetalhesItem"));
    setWindowTitle(QStringLiteral("Detalhes do CFOP"));
    auto* f = new QFormLayout;
    edtCFOP = new QLineEdit;
    edtCFOP->setReadOnly(true);
    edtCFOP->setMaximumWidth(80);
    memoDescricao = new QPlainTextEdit;
    memoDescricao->setReadOnly(true);
    memoDescricao->setTabChangesFocus(true);
    memoDescricao->setMinimumSize(460, 140);
    edtTipoMovimento = new QLineEdit;
    edtTipoMovimento->setReadOnly(true);
    edtTipoMovimento->setMinimumWidth(360);
    f->addRow(QStringLiteral("CFOP"), edtCFOP);
    f->addRow(QStringLiteral("Descrição da Operação"), memoDescricao);
    f->addRow(QStringLiteral("Tipo de Movimento Financeiro"), edtTipoMovimento);
    btnFechar = botaoEspecificacoes("btnFechar", QStringLiteral("&Fechar"));
    connect(btnFechar, &QPushButton::clicked, this, &QDialog::accept);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(btnFechar);
    auto* v = new QVBoxLayout(this);
    v->addLayout(f);
    v->addLayout(botoes);
}

void TfrmDescricaoCFOPDetalhesItem::pc_CarregaDados(const QString& cfop)
{
    const commercial::DetalhesCFOP d = commercial::LeDetalhesCFOP(commercial::transacaoGeral(), cfop);
    edtCFOP->setText(d.codigo);
    memoDescricao->setPlainText(d.descricao);
    edtTipoMovimento->setText(d.tipoMovimento);
}

// --- the editor ------------------------------------------------------------------------------------

TfrmEspecificacoesProdutoNF::TfrmEspecificacoesProdutoNF(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmEspecificacoesProdutoNF"));
    setWindowTitle(QStringLiteral("Detalhes do Produto"));
    monta();
}

QWidget* TfrmEspecificacoesProdutoNF::pagina(QTabWidget* pc, const QString& titulo, QFormLayout** f)
{
    auto* w = new QWidget;
    *f = new QFormLayout(w);
    (*f)->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    pc->addTab(w, titulo);
    return w;
}

QLineEdit* TfrmEspecificacoesProdutoNF::novo(QFormLayout* f, const QString& rotulo, const QString& nome, Fonte fonte,
                                             int casas, Grupo grupo, int maximo)
{
    auto* ed = new QLineEdit;
    ed->setObjectName(QStringLiteral("ed") + QString(nome).remove(QLatin1Char('#')));
    if (maximo > 0)
        ed->setMaxLength(maximo);
    const int largura = casas == kTexto ? (maximo > 0 ? qBound(60, maximo * 9 + 16, 380) : 260)
                        : casas == kData ? 100
                                         : 120;
    ed->setMinimumWidth(largura);
    ed->setMaximumWidth(casas == kTexto && maximo == 0 ? 520 : largura);
    if (casas >= 0)
        ed->setAlignment(Qt::AlignRight);
    if (casas == kData)
        ed->setInputMask(QStringLiteral("99/99/9999;_"));
    if (f)
        f->addRow(rotulo, ed);
    campos.insert(nome, ed);
    lista_.push_back({ed, nome, fonte, casas, grupo});
    return ed;
}

void TfrmEspecificacoesProdutoNF::monta()
{
    using G = Grupo;
    using F = Fonte;
    pcPrincipal = new QTabWidget;
    pcPrincipal->setObjectName(QStringLiteral("pcPrincipal"));

    // 1. Dados Gerais.
    auto* geral = new QWidget;
    auto* vg = new QVBoxLayout(geral);
    pcGeral = new QTabWidget;
    pcGeral->setObjectName(QStringLiteral("pcGeral"));
    vg->addWidget(pcGeral);
    pcPrincipal->addTab(geral, QStringLiteral("1.Dados Gerais"));
    QFormLayout* f = nullptr;

    pagina(pcGeral, QStringLiteral("1A. Identificação"), &f);
    novo(f, QStringLiteral("Nº do Item"), QStringLiteral("NO_ITEM"), F::Texto, kTexto, G::Fixo, 6);
    novo(f, QStringLiteral("Nº Pedido"), QStringLiteral("DS_PEDIDO_CLIENTE"), F::Linha, kTexto, G::Geral, 15);
    QLineEdit* itemPedido = novo(f, QStringLiteral("Nº Item do Pedido"), QStringLiteral("NO_ITEM_PEDIDO_CLIENTE"), F::Linha, 0, G::Geral, 6);
    itemPedido->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,6}")), itemPedido));
    {
        auto* h = new QHBoxLayout;
        QLineEdit* cd = novo(nullptr, QString(), QStringLiteral("CD_CENTRO_CUSTO"), F::Texto, kTexto, G::Fixo, 15);
        QLineEdit* nm = novo(nullptr, QString(), QStringLiteral("NM_CENTRO_CUSTO"), F::Texto, kTexto, G::Fixo, 30);
        btnCentroCusto = botaoEspecificacoes("btnCentroCusto", QStringLiteral("Pesquisar Centro de Custo  (Alt + U)"));
        h->addWidget(cd);
        h->addWidget(nm);
        h->addWidget(btnCentroCusto);
        h->addStretch();
        f->addRow(QStringLiteral("Centro de Custo"), h);
    }
    novo(f, QStringLiteral("Chave de Acesso do DF-e"), QStringLiteral("CHAVE_ACESSO_DFE_REF"), F::IBS, kTexto, G::Impostos, 44);
    novo(f, QStringLiteral("Nº do Item do DF-e"), QStringLiteral("NR_ITEM_DFE_REF"), F::IBS, 0, G::Impostos, 6);

    {
        auto* w = new QWidget;
        auto* v = new QVBoxLayout(w);
        v->addWidget(new QLabel(QStringLiteral("Especificações Técnicas")));
        memoEspecificacoes = new QPlainTextEdit;
        memoEspecificacoes->setObjectName(QStringLiteral("memoEspecificacoes"));
        memoEspecificacoes->setTabChangesFocus(true);
        v->addWidget(memoEspecificacoes);
        pcGeral->addTab(w, QStringLiteral("1B. Especificações"));
    }

    pagina(pcGeral, QStringLiteral("1C. Comissão"), &f);
    novo(f, QStringLiteral("Comissão de Venda %"), QStringLiteral("PO_COMISSAO"), F::Linha, 2, G::Comissao);
    {
        QLineEdit* sup = novo(nullptr, QString(), QStringLiteral("PO_COMISSAO_SUPERVISOR"), F::Linha, 2, G::Supervisor);
        lblComissaoSupervisor = new QLabel(QStringLiteral("Comissão Supervisor"));
        f->addRow(lblComissaoSupervisor, sup);
    }
    btnAlterarComissao = botaoEspecificacoes("btnAlterarComissao", QStringLiteral("Alterar a Comissão de Venda"));
    f->addRow(QString(), btnAlterarComissao);

    pagina(pcGeral, QStringLiteral("1D. Kit de Produtos"), &f);
    {
        auto* h = new QHBoxLayout;
        h->addWidget(novo(nullptr, QString(), QStringLiteral("NO_KIT"), F::Linha, 0, G::Fixo));
        btnNovoKit = botaoEspecificacoes("btnNovoKit", QStringLiteral("Novo Kit"));
        h->addWidget(btnNovoKit);
        h->addStretch();
        f->addRow(QStringLiteral("Nº do Kit"), h);
    }
    novo(f, QStringLiteral("Qtde de Kits"), QStringLiteral("QT_KIT"), F::Linha, 0, G::Geral, 7);
    novo(f, QStringLiteral("Qtde deste produto usada em cada Kit"), QStringLiteral("QT_PRODUTO_KIT"), F::Linha, kQtde, G::Geral);
    novo(f, QStringLiteral("Qtde total deste produto usada neste Kit"), QStringLiteral("QT_PRODUTO"), F::Linha, kQtde, G::Fixo);
    novo(f, QStringLiteral("Local de Aplicação"), QStringLiteral("DS_OBSERVACOES"), F::Linha, kTexto, G::Geral, 40);
    novo(f, QStringLiteral("Unidade"), QStringLiteral("UNIDADE"), F::Texto, kTexto, G::Fixo, 6);

    pagina(pcGeral, QStringLiteral("1E. Estoque"), &f);
    novo(f, QStringLiteral("Estoque desta Zodurad"), QStringLiteral("ESTOQUE_EMPRESA"), F::Texto, kTexto, G::Fixo, 14)
        ->setAlignment(Qt::AlignRight);
    novo(f, QStringLiteral("Estoque Total"), QStringLiteral("ESTOQUE_TOTAL"), F::Texto, kTexto, G::Fixo, 14)->setAlignment(Qt::AlignRight);
    novo(f, QStringLiteral("Local de Armazenagem"), QStringLiteral("LOCAL"), F::Texto, kTexto, G::Fixo, 20);
    novo(f, QStringLiteral("Disponivel p/ Venda = "), QStringLiteral("ST_VENDA"), F::Texto, kTexto, G::Fixo, 3);
    novo(f, QStringLiteral("Venda pela Loja Virtual = "), QStringLiteral("ST_LOJA_VIRTUAL"), F::Texto, kTexto, G::Fixo, 3);
    chkVendaAtipica = new QCheckBox(QStringLiteral("Considerar como venda atípica."));
    chkVendaAtipica->setObjectName(QStringLiteral("chkVendaAtipica"));
    f->addRow(QString(), chkVendaAtipica);
    {
        auto* h = new QHBoxLayout;
        QLineEdit* lote = novo(nullptr, QString(), QStringLiteral("NO_LOTE_FABRICACAO"), F::Linha, kTexto, G::Geral, 20);
        lote->setObjectName(QStringLiteral("edNrLoteFabricacao"));
        QLineEdit* fab = novo(nullptr, QString(), QStringLiteral("DT_FABRICACAO"), F::Linha, kData, G::Geral);
        fab->setObjectName(QStringLiteral("DtFabLote"));
        h->addWidget(lote);
        h->addWidget(new QLabel(QStringLiteral("Data de Fabricação")));
        h->addWidget(fab);
        h->addWidget(new QLabel(QStringLiteral("Data de Validade")));
        h->addWidget(novo(nullptr, QString(), QStringLiteral("DT_VALIDADE"), F::Linha, kData, G::Geral));
        h->addStretch();
        f->addRow(QStringLiteral("Lote de Fabricação"), h);
    }
    {
        auto* h = new QHBoxLayout;
        QLineEdit* lote = novo(nullptr, QString(), QStringLiteral("NO_LOTE_VENDA"), F::Linha, kTexto, G::Geral, 20);
        lote->setObjectName(QStringLiteral("edLotedeVenda"));
        QLineEdit* criacao = novo(nullptr, QString(), QStringLiteral("DT_CRIACAO_LOTE_VENDA"), F::Linha, kData, G::Geral);
        criacao->setObjectName(QStringLiteral("dtCriacaoVenda"));
        h->addWidget(lote);
        h->addWidget(new QLabel(QStringLiteral("Data de Criação")));
        h->addWidget(criacao);
        h->addWidget(new QLabel(QStringLiteral("Data de Validade")));
        h->addWidget(novo(nullptr, QString(), QStringLiteral("DT_VALIDADE_VENDA"), F::Linha, kData, G::Geral));
        h->addStretch();
        f->addRow(QStringLiteral("Lote de Venda"), h);
    }
    {
        auto* h = new QHBoxLayout;
        btnLoteAtual = botaoEspecificacoes("btnLoteAtual", QStringLiteral("Manter o Lote de Venda atual"));
        btnNovoLote = botaoEspecificacoes("btnNovoLote", QStringLiteral("Criar novo Lote de Venda"));
        h->addWidget(btnLoteAtual);
        h->addWidget(btnNovoLote);
        h->addStretch();
        f->addRow(QString(), h);
    }

    pagina(pcGeral, QStringLiteral("1F. Entrega"), &f);
    {
        auto* h = new QHBoxLayout;
        QLineEdit* prazo = novo(nullptr, QString(), QStringLiteral("QT_DIAS_PRAZO_ENTREGA"), F::Linha, kTexto, G::Geral, 4);
        prazo->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,4}")), prazo));
        btnPrazoMais = new QToolButton;
        btnPrazoMais->setObjectName(QStringLiteral("btnPrazoMais"));
        btnPrazoMais->setArrowType(Qt::UpArrow);
        btnPrazoMenos = new QToolButton;
        btnPrazoMenos->setObjectName(QStringLiteral("btnPrazoMenos"));
        btnPrazoMenos->setArrowType(Qt::DownArrow);
        h->addWidget(prazo);
        h->addWidget(btnPrazoMais);
        h->addWidget(btnPrazoMenos);
        h->addWidget(new QLabel(QStringLiteral("dias")));
        h->addStretch();
        f->addRow(QStringLiteral("Prazo de Entrega"), h);
    }
    novo(f, QStringLiteral("Data Prevista"), QStringLiteral("DT_MOV_PREVISTO"), F::Linha, kData, G::Fixo);
    novo(f, QStringLiteral("Qtde Pendente"), QStringLiteral("QTDE_PENDENTE"), F::Texto, kTexto, G::Fixo, 14)->setAlignment(Qt::AlignRight);
    novo(f, QStringLiteral("Qtde Prevista"), QStringLiteral("QTDE_PREVISTA"), F::Linha, kQtde, G::Fixo);
    novo(f, QStringLiteral("Qtde Entregue"), QStringLiteral("QTDE_ENTREGUE"), F::Linha, kQtde, G::Fixo);
    novo(f, QStringLiteral("Qtde Excedente"), QStringLiteral("QTDE_EXCEDENTE"), F::Linha, kQtde, G::Fixo);

    pagina(pcGeral, QStringLiteral("1G. Despesa"), &f);
    {
        auto* h = new QHBoxLayout;
        h->addWidget(novo(nullptr, QString(), QStringLiteral("VL_FRETE_UNIT"), F::Linha, 4, G::Frete));
        btnAlterarFrete = botaoEspecificacoes("btnAlterarFrete", QStringLiteral("Alterar o Frete Unitário"));
        h->addWidget(btnAlterarFrete);
        h->addStretch();
        f->addRow(QStringLiteral("Valor do Frete Unitário"), h);
    }
    chkFreteIncluso = new QCheckBox(QStringLiteral("Valor do Frete incluso no preço do Produto.\n"
                                                   "Descontar este valor da Base de Cálculo da Comissão de Venda."));
    chkFreteIncluso->setObjectName(QStringLiteral("chkFreteIncluso"));
    f->addRow(QString(), chkFreteIncluso);
    {
        auto* h = new QHBoxLayout;
        h->addWidget(novo(nullptr, QString(), QStringLiteral("VL_UNIT_REDUCAO_COMISSAO"), F::Linha, 4, G::Reducao));
        btnAlterarReducao = botaoEspecificacoes("btnAlterarReducao", QStringLiteral("Alterar Redução da Comissão"));
        btnUsarDesconto = botaoEspecificacoes("btnUsarDesconto", QStringLiteral("Usar Desconto Concedido na Venda"));
        h->addWidget(btnAlterarReducao);
        h->addWidget(btnUsarDesconto);
        h->addStretch();
        f->addRow(QStringLiteral("Valor Unitário para Redução da Comissão de Venda"), h);
    }
    novo(f, QStringLiteral("Valor do Seguro"), QStringLiteral("VL_SEGURO_AJUSTADO"), F::Linha, 2, G::Fixo);
    novo(f, QStringLiteral("Valor do Frete"), QStringLiteral("VL_FRETE_AJUSTADO"), F::Linha, 2, G::Fixo);
    novo(f, QStringLiteral("Outras Despesas"), QStringLiteral("VL_OUTRAS_AJUSTADO"), F::Linha, 2, G::Fixo);
    novo(f, QStringLiteral("Valor Desconto"), QStringLiteral("VL_DESCONTO_AJUSTADO"), F::Linha, 2, G::Fixo);

    // 2. Tributação.
    {
        auto* w = new QWidget;
        auto* grade = new QGridLayout(w);
        auto grupo = [](const QString& titulo, QFormLayout** fl) {
            auto* g = new QGroupBox(titulo);
            *fl = new QFormLayout(g);
            return g;
        };
        QFormLayout* fp = nullptr;
        grade->addWidget(grupo(QStringLiteral("Informações do Produto"), &fp), 0, 0);
        novo(fp, QStringLiteral("Grupo de Tributação ICMS"), QStringLiteral("GRUPO_ICMS"), F::Texto, kTexto, G::Fixo, 30);
        novo(fp, QStringLiteral("NCM"), QStringLiteral("NCM"), F::Texto, kTexto, G::Fixo, 10);
        novo(fp, QStringLiteral("Origem da Mercadoria"), QStringLiteral("ORIGEM"), F::Texto, kTexto, G::Fixo, 30);
        novo(fp, QStringLiteral("Nº Item"), QStringLiteral("NO_ITEM#2"), F::Linha, 0, G::Fixo);
        QFormLayout* fe = nullptr;
        grade->addWidget(grupo(QStringLiteral("Informações do Emitente (Nossa Zodurad)"), &fe), 0, 1);
        novo(fe, QStringLiteral("UF"), QStringLiteral("UF_EMITENTE"), F::Texto, kTexto, G::Fixo, 3);
        novo(fe, QStringLiteral("Regime Tributário"), QStringLiteral("REGIME_EMITENTE"), F::Texto, kTexto, G::Fixo, 30);
        QFormLayout* fd = nullptr;
        grade->addWidget(grupo(QStringLiteral("Informações do Destinatário / Remetente"), &fd), 1, 0);
        novo(fd, QStringLiteral("UF"), QStringLiteral("UF_DESTINATARIO"), F::Texto, kTexto, G::Fixo, 3);
        novo(fd, QStringLiteral("Regime Tributário"), QStringLiteral("REGIME_DESTINATARIO"), F::Texto, kTexto, G::Fixo, 30);
        novo(fd, QStringLiteral("Uso Padrão"), QStringLiteral("USO_PADRAO"), F::Texto, kTexto, G::Fixo, 18);
        novo(fd, QStringLiteral("Contribuinte do ICMS"), QStringLiteral("CONTRIBUINTE"), F::Texto, kTexto, G::Fixo, 4);
        novo(fd, QStringLiteral("Tipo"), QStringLiteral("TIPO_PESSOA"), F::Texto, kTexto, G::Fixo, 16);
        lblInscricao = new QLabel(QStringLiteral("Suframa"));
        lblInscricao->setObjectName(QStringLiteral("lblInscricao"));
        fd->addRow(lblInscricao, novo(nullptr, QString(), QStringLiteral("INSCRICAO"), F::Texto, kTexto, G::Fixo, 20));
        lblIE = new QLabel(QStringLiteral("IE"));
        fd->addRow(lblIE, novo(nullptr, QString(), QStringLiteral("IE"), F::Texto, kTexto, G::Fixo, 20));
        QFormLayout* fo = nullptr;
        grade->addWidget(grupo(QStringLiteral("Informações da Operação"), &fo), 1, 1);
        novo(fo, QStringLiteral("Emissão"), QStringLiteral("EMISSAO"), F::Texto, kTexto, G::Fixo, 10);
        novo(fo, QStringLiteral("Nat. Operação"), QStringLiteral("NAT_CODIGO"), F::Texto, kTexto, G::Fixo, 8);
        novo(fo, QStringLiteral("Descrição Interna"), QStringLiteral("NAT_DESCRICAO"), F::Texto, kTexto, G::Fixo, 30);
        novo(fo, QStringLiteral("Uso nesta Operação"), QStringLiteral("USO_OPERACAO"), F::Texto, kTexto, G::Fixo, 18);
        novo(fo, QStringLiteral("UF Entrega"), QStringLiteral("UF_ENTREGA"), F::Texto, kTexto, G::Fixo, 3);
        QFormLayout* fr = nullptr;
        grade->addWidget(grupo(QStringLiteral("Regra de Tributação Aplicada"), &fr), 2, 0, 1, 2);
        {
            auto* h = new QHBoxLayout;
            h->addWidget(novo(nullptr, QString(), QStringLiteral("REGRA_ICMS"), F::Texto, kTexto, G::Fixo, 40));
            btnConsultarRegraICMS = botaoEspecificacoes("btnConsultarRegraICMS", QStringLiteral("Consultar Regra"));
            btnConsultarRegraICMS->setToolTip(QStringLiteral("Consultar a Regra de Cálculo do ICMS"));
            h->addWidget(btnConsultarRegraICMS);
            h->addStretch();
            fr->addRow(QStringLiteral("Regra do ICMS Aplicada"), h);
        }
        {
            auto* h = new QHBoxLayout;
            h->addWidget(novo(nullptr, QString(), QStringLiteral("CFOP"), F::Texto, kTexto, G::Fixo, 4));
            h->addWidget(novo(nullptr, QString(), QStringLiteral("DS_CFOP"), F::Texto, kTexto, G::Fixo, 0), 1);
            btnDetalhesCFOP1 = botaoEspecificacoes("btnDetalhesCFOP1", QStringLiteral("Detalhes do CFOP (1)"));
            h->addWidget(btnDetalhesCFOP1);
            h->addStretch();
            fr->addRow(QStringLiteral("CFOP"), h);
        }
        auto* h = new QHBoxLayout;
        btnNovaAplicacaoICMS = botaoEspecificacoes("btnNovaAplicacaoICMS", QStringLiteral("Criar Nova Aplicação das Regra para ICMS"));
        btnConsultarAplicacaoICMS = botaoEspecificacoes("btnConsultarAplicacaoICMS", QStringLiteral("Consultar Aplicação das Regras para ICMS"));
        h->addWidget(btnNovaAplicacaoICMS);
        h->addWidget(btnConsultarAplicacaoICMS);
        h->addStretch();
        grade->addLayout(h, 3, 0, 1, 2);
        grade->setRowStretch(4, 1);
        pcPrincipal->addTab(w, QStringLiteral("2.Tributação"));
    }

    // 3. Impostos.
    {
        auto* w = new QWidget;
        auto* h = new QHBoxLayout(w);
        pcImpostos = new QTabWidget;
        pcImpostos->setObjectName(QStringLiteral("pcImpostos"));
        h->addWidget(pcImpostos, 1);
        auto* referencia = new QGroupBox(QStringLiteral("Valores de Referência"));
        auto* fref = new QFormLayout(referencia);
        novo(fref, QStringLiteral("Valor Total do Produto"), QStringLiteral("VL_TOTAL"), F::Linha, 2, G::Fixo);
        novo(fref, QStringLiteral("Valor Total Ajustado"), QStringLiteral("VL_TOTAL_AJUSTADO"), F::Linha, 2, G::Fixo);
        auto* coluna = new QVBoxLayout;
        coluna->addWidget(referencia);
        coluna->addStretch();
        h->addLayout(coluna);
        pcPrincipal->addTab(w, QStringLiteral("3.Impostos"));

        pagina(pcImpostos, QStringLiteral("3A. ICMS"), &f);
        novo(f, QStringLiteral("% ICMS"), QStringLiteral("PO_ALIQ_ICMS"), F::Linha, 2, G::Impostos);
        novo(f, QStringLiteral("% Redução ICMS"), QStringLiteral("PO_REDUCAO_ICMS"), F::Linha, 4, G::Impostos);
        novo(f, QStringLiteral("Valor Tributado"), QStringLiteral("VL_BASE_TOTAL_ICMS"), F::Linha, 2, G::Impostos);
        novo(f, QStringLiteral("Valor Isento"), QStringLiteral("VL_BASE_ISENTO_ICMS"), F::Linha, 2, G::Impostos);
        novo(f, QStringLiteral("Valor Outras"), QStringLiteral("VL_BASE_OUTRAS_ICMS"), F::Linha, 2, G::Fixo);
        novo(f, QStringLiteral("Base Total ICMS"), QStringLiteral("BASE_TOTAL_ICMS"), F::Linha, 2, G::Fixo);
        novo(f, QStringLiteral("Valor ICMS"), QStringLiteral("VL_ICMS"), F::Linha, 2, G::Impostos);
        auto* digitos = [&] {
            return new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,3}")), this);
        }();
        novo(f, QStringLiteral("CST ICMS"), QStringLiteral("CD_SITUACAO_TRIBUTARIA"), F::Linha, kTexto, G::Situacoes, 3)->setValidator(digitos);
        novo(f, QStringLiteral("CSOSN"), QStringLiteral("CD_CSOSN"), F::Linha, kTexto, G::Situacoes, 3)->setValidator(digitos);
        novo(f, QStringLiteral("cBenef"), QStringLiteral("CD_BENEF"), F::Linha, kTexto, G::Situacoes, 10);
        novo(f, QStringLiteral("ICMS Diferido: Valor ICMS da Operação"), QStringLiteral("VL_ICMS_OP"), F::Linha, 2, G::Impostos);
        novo(f, QStringLiteral("ICMS Diferido: % Diferimento"), QStringLiteral("PO_DIF_ICMS"), F::Linha, 4, G::Impostos);
        novo(f, QStringLiteral("ICMS Diferido: Valor ICMS Diferido"), QStringLiteral("VL_ICMS_DIF"), F::Linha, 2, G::Impostos);
        novo(f, QStringLiteral("ICMS Substituto Tributário: Base"), QStringLiteral("VL_BASE_ICMS_SUBST"), F::Linha, 2, G::Impostos);
        novo(f, QStringLiteral("ICMS Substituto Tributário: Valor"), QStringLiteral("VL_ICMS_SUBST"), F::Linha, 2, G::Impostos);

        QWidget* difal = pagina(pcImpostos, QStringLiteral("3B. DIFAL"), &f);
        novo(f, QStringLiteral("Base ICMS UF Destino"), QStringLiteral("VL_BASE_ICMS_UF_DESTINO"), F::Linha, 2, G::Fixo);
        novo(f, QStringLiteral("Alíquota Interna UF Destino"), QStringLiteral("PO_ICMS_UF_DEST"), F::Linha, 4, G::Fixo);
        novo(f, QStringLiteral("Alíquota Interestadual"), QStringLiteral("PO_ICMS_INTER"), F::Linha, 4, G::Fixo);
        novo(f, QStringLiteral("% Partilha UF Destino"), QStringLiteral("PO_ICMS_INTER_PART"), F::Linha, 4, G::Fixo);
        novo(f, QStringLiteral("Valor ICMS UF Destino"), QStringLiteral("VL_ICMS_UF_DEST"), F::Linha, 2, G::Fixo);
        novo(f, QStringLiteral("Valor ICMS UF Remetente"), QStringLiteral("VL_ICMS_UF_REMET"), F::Linha, 2, G::Fixo);
        difal->setEnabled(false);

        pagina(pcImpostos, QStringLiteral("3C. FCP"), &f);
        novo(f, QStringLiteral("Base FCP"), QStringLiteral("VL_BCFCP"), F::Linha, 2, G::Impostos);
        novo(f, QStringLiteral("% FCP"), QStringLiteral("PO_FCP"), F::Linha, 4, G::Impostos);
        novo(f, QStringLiteral("Valor FCP"), QStringLiteral("VL_FCP"), F::Linha, 2, G::Impostos);
        novo(f, QStringLiteral("Base FCP/ST"), QStringLiteral("VL_BCFCPST"), F::Linha, 2, G::Impostos);
        novo(f, QStringLiteral("% FCP/ST"), QStringLiteral("PO_FCPST"), F::Linha, 4, G::Impostos);
        novo(f, QStringLiteral("Valor FCP/ST"), QStringLiteral("VL_FCPST"), F::Linha, 2, G::Impostos);
        novo(f, QStringLiteral("Base FCP UF Destino"), QStringLiteral("VL_BCFCPUFDEST"), F::Linha, 2, G::Impostos);
        novo(f, QStringLiteral("% FCP UF Destino"), QStringLiteral("PO_FCPUFDEST"), F::Linha, 4, G::Fixo);
        novo(f, QStringLiteral("Valor FCP UF Destino"), QStringLiteral("VL_FCPUFDEST"), F::Linha, 2, G::Fixo);

        pagina(pcImpostos, QStringLiteral("3D. IPI"), &f);
        novo(f, QStringLiteral("% IPI"), QStringLiteral("PO_ALIQ_IPI"), F::Linha, 2, G::Impostos);
        novo(f, QStringLiteral("Base IPI"), QStringLiteral("VL_BASE_IPI"), F::Linha, 2, G::Impostos);
        novo(f, QStringLiteral("Valor IPI"), QStringLiteral("VL_IPI"), F::Linha, 2, G::Impostos);
        novo(f, QStringLiteral("CST IPI"), QStringLiteral("CD_CST_IPI"), F::Linha, kTexto, G::Impostos, 2);
        novo(f, QStringLiteral("Código de Enquadramento Legal do IPI"), QStringLiteral("CD_ENQUADRAMENTO_IPI"), F::Linha, kTexto,
             G::Impostos, 3);
        novo(f, QStringLiteral("Devolução do IPI: %"), QStringLiteral("PO_DEVOL"), F::Linha, 4, G::Impostos);
        novo(f, QStringLiteral("Devolução do IPI: Valor"), QStringLiteral("VL_IPIDEVOL"), F::Linha, 2, G::Impostos);

        pagina(pcImpostos, QStringLiteral("3E. PIS / COFINS"), &f);
        novo(f, QStringLiteral("CST PIS"), QStringLiteral("CD_CST_PIS"), F::Linha, kTexto, G::Impostos, 2);
        novo(f, QStringLiteral("Base PIS"), QStringLiteral("VL_BC_PIS"), F::Linha, 2, G::Impostos);
        novo(f, QStringLiteral("% PIS"), QStringLiteral("PO_PIS"), F::Linha, 4, G::Impostos);
        novo(f, QStringLiteral("Valor PIS"), QStringLiteral("VL_PIS"), F::Linha, 2, G::Impostos);
        novo(f, QStringLiteral("CST COFINS"), QStringLiteral("CD_CST_COFINS"), F::Linha, kTexto, G::Impostos, 2);
        novo(f, QStringLiteral("Base COFINS"), QStringLiteral("VL_BC_COFINS"), F::Linha, 2, G::Impostos);
        novo(f, QStringLiteral("% COFINS"), QStringLiteral("PO_COFINS"), F::Linha, 4, G::Impostos);
        novo(f, QStringLiteral("Valor COFINS"), QStringLiteral("VL_COFINS"), F::Linha, 2, G::Impostos);

        pagina(pcImpostos, QStringLiteral("3F. II / IOF"), &f);
        novo(f, QStringLiteral("Base do Imposto de Importação"), QStringLiteral("VL_BC_IMPOSTO_IMPORTACAO"), F::Linha, 2, G::Impostos);
        novo(f, QStringLiteral("Valor do Imposto de Importação"), QStringLiteral("VL_IMPOSTO_IMPORTACAO"), F::Linha, 2, G::Impostos);
        novo(f, QStringLiteral("Valor do IOF"), QStringLiteral("VL_IMPOSTO_OP_FINANCEIRAS"), F::Linha, 2, G::Impostos);

        pagina(pcImpostos, QStringLiteral("3G. IBPT"), &f);
        novo(f, QStringLiteral("Valor dos Impostos Federais"), QStringLiteral("VL_OUTROS_TRIBUTOS"), F::Linha, 2, G::Impostos);
        novo(f, QStringLiteral("Valor dos Impostos Estaduais"), QStringLiteral("VL_OUTROS_TRIBUTOS_EST"), F::Linha, 2, G::Impostos);
    }

    // 4. Tributação IBS / CBS.
    {
        auto* w = new QWidget;
        f = new QFormLayout(w);
        f->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
        novo(f, QStringLiteral("Regime Tributário"), QStringLiteral("REGIME_EMITENTE#4"), F::Texto, kTexto, G::Fixo, 30);
        novo(f, QStringLiteral("Emissão"), QStringLiteral("EMISSAO#4"), F::Texto, kTexto, G::Fixo, 10);
        novo(f, QStringLiteral("Nat. Operação"), QStringLiteral("NAT_CODIGO#4"), F::Texto, kTexto, G::Fixo, 8);
        novo(f, QStringLiteral("Descrição Interna"), QStringLiteral("NAT_DESCRICAO#4"), F::Texto, kTexto, G::Fixo, 30);
        novo(f, QStringLiteral("Operação de Doação"), QStringLiteral("DOACAO"), F::Texto, kTexto, G::Fixo, 4);
        novo(f, QStringLiteral("Operação Tributada"), QStringLiteral("TRIBUTADO"), F::Texto, kTexto, G::Fixo, 4);
        novo(f, QStringLiteral("Grupo de Produtos para IBS e CBS"), QStringLiteral("GRUPO_IBS"), F::Texto, kTexto, G::Fixo, 30);
        novo(f, QStringLiteral("NCM"), QStringLiteral("NCM#4"), F::Texto, kTexto, G::Fixo, 10);
        {
            auto* h = new QHBoxLayout;
            h->addWidget(novo(nullptr, QString(), QStringLiteral("CST_CODIGO"), F::Texto, kTexto, G::Fixo, 3));
            h->addWidget(novo(nullptr, QString(), QStringLiteral("CST_DESCRICAO"), F::Texto, kTexto, G::Fixo, 40));
            btnConsultarCST = botaoEspecificacoes("btnConsultarCST", QStringLiteral("Consultar CST"));
            h->addWidget(btnConsultarCST);
            h->addStretch();
            f->addRow(QStringLiteral("CST"), h);
        }
        {
            auto* h = new QHBoxLayout;
            lkClassificacao = new QComboBox;
            lkClassificacao->setObjectName(QStringLiteral("lkClassificacao"));
            lkClassificacao->setMinimumContentsLength(8);
            h->addWidget(lkClassificacao);
            h->addWidget(novo(nullptr, QString(), QStringLiteral("CLASS_NOME"), F::Texto, kTexto, G::Fixo, 0));
            btnConsultarClassificacao = botaoEspecificacoes("btnConsultarClassificacao", QStringLiteral("Consultar Classificação Tributária"));
            h->addWidget(btnConsultarClassificacao);
            f->addRow(QStringLiteral("Classificação Tributária"), h);
        }
        {
            auto* h = new QHBoxLayout;
            h->addWidget(novo(nullptr, QString(), QStringLiteral("CFOP#4"), F::Texto, kTexto, G::Fixo, 4));
            h->addWidget(novo(nullptr, QString(), QStringLiteral("DS_CFOP#4"), F::Texto, kTexto, G::Fixo, 0), 1);
            btnDetalhesCFOP2 = botaoEspecificacoes("btnDetalhesCFOP2", QStringLiteral("Detalhes do CFOP (2)"));
            h->addWidget(btnDetalhesCFOP2);
            h->addStretch();
            f->addRow(QStringLiteral("CFOP"), h);
        }
        pcPrincipal->addTab(w, QStringLiteral("4. Tributação IBS / CBS"));
    }

    // 5. Impostos IBS / CBS.
    {
        auto* w = new QWidget;
        auto* h = new QHBoxLayout(w);
        pcIBSCBS = new QTabWidget;
        pcIBSCBS->setObjectName(QStringLiteral("pcIBSCBS"));
        h->addWidget(pcIBSCBS, 1);
        auto* referencia = new QGroupBox(QStringLiteral("Valores de Referência"));
        auto* fref = new QFormLayout(referencia);
        novo(fref, QStringLiteral("Valor Total do Produto"), QStringLiteral("VL_TOTAL#5"), F::Linha, 2, G::Fixo);
        auto* coluna = new QVBoxLayout;
        coluna->addWidget(referencia);
        coluna->addStretch();
        h->addLayout(coluna);
        pcPrincipal->addTab(w, QStringLiteral("5. Impostos IBS / CBS"));

        auto bloco = [this](QVBoxLayout* v, const QString& titulo, const QString& chave) {
            auto* g = new QGroupBox(titulo);
            auto* fl = new QFormLayout(g);
            fl->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
            auto* rotulo = new QLabel(commercial::RotuloBloco(false));
            rotulo->setObjectName(QStringLiteral("lblBloco") + chave);
            fl->addRow(rotulo);
            blocos.insert(chave, rotulo);
            rotulosBlocos << rotulo;
            v->addWidget(g);
            return fl;
        };
        struct Imposto {
            const char* titulo;
            const char* sufixo;
            const char* dif;
            const char* vlDif;
            const char* red;
            const char* efetiva;
            const char* aliquota;
            const char* valor;
        };
        const Imposto impostos[] = {
            {"5A. IBS UF", "UF", "PO_DIF_UF", "VL_DIF_UF", "PO_RED_IBS", "PO_ALIQ_EFETIVA_IBS_UF", "PO_ALIQUOTA_IBS_UF", "VL_IBS_UF"},
            {"5B. IBS Mun", "MUN", "PO_DIF_MUN", "VL_DIF_MUN", "PO_RED_IBS#B", "PO_ALIQ_EFETIVA_IBS_MUN", "PO_ALIQUOTA_IBS_MUN",
             "VL_IBS_MUN"},
            {"5C. CBS", "CBS", "PO_DIF_CBS", "VL_DIF_CBS", "PO_RED_CBS", "PO_ALIQ_EFETIVA_CBS", "PO_ALIQUOTA_CBS", "VL_CBS"},
        };
        for (const Imposto& i : impostos) {
            auto* p = new QWidget;
            auto* v = new QVBoxLayout(p);
            const QString s = QLatin1String(i.sufixo);
            QFormLayout* fl = bloco(v, QStringLiteral("Diferimento"), QStringLiteral("DIF_") + s);
            novo(fl, QStringLiteral("% Diferimento"), QLatin1String(i.dif), F::IBS, 4, G::Impostos);
            novo(fl, QStringLiteral("Valor Diferido"), QLatin1String(i.vlDif), F::IBS, 2, G::Impostos);
            fl = bloco(v, QStringLiteral("Redução de Alíquota"), QStringLiteral("RED_") + s);
            novo(fl, QStringLiteral("% Redução"), QLatin1String(i.red), F::IBS, 4, G::Fixo);
            novo(fl, QStringLiteral("Alíquota Efetiva"), QLatin1String(i.efetiva), F::IBS, 4, G::Impostos);
            fl = bloco(v, QStringLiteral("Tributação"), QStringLiteral("TRIB_") + s);
            novo(fl, QStringLiteral("Alíquota"), QLatin1String(i.aliquota), F::IBS, 4, G::Impostos);
            novo(fl, QStringLiteral("Valor"), QLatin1String(i.valor), F::IBS, 2, G::Impostos);
            novo(fl, QStringLiteral("Base de Cálculo"), QStringLiteral("VL_BC_IBS_CBS#") + s, F::IBS, 2, G::Fixo);
            v->addStretch();
            pcIBSCBS->addTab(p, QLatin1String(i.titulo));
        }
        {
            auto* p = new QWidget;
            auto* v = new QVBoxLayout(p);
            QFormLayout* fl = bloco(v, QStringLiteral("Compra Governamental"), QStringLiteral("GOV"));
            novo(fl, QStringLiteral("Tipo de Ente Governamental"), QStringLiteral("ENTE_GOVERNAMENTAL"), F::Texto, kTexto, G::Fixo, 40);
            novo(fl, QStringLiteral("Tipo de Operação Governamental"), QStringLiteral("OPERACAO_GOVERNAMENTAL"), F::Texto, kTexto, G::Fixo,
                 40);
            novo(fl, QStringLiteral("Redução de Alíquota"), QStringLiteral("PO_REDUCAO_ALIQ_ENTE_GOVERN"), F::Linha, 4, G::Fixo);
            novo(fl, QStringLiteral("% IBS UF"), QStringLiteral("PO_IBS_UF_GOV"), F::IBS, 4, G::Impostos);
            novo(fl, QStringLiteral("Valor IBS UF"), QStringLiteral("VL_IBS_UF_GOV"), F::IBS, 2, G::Impostos);
            novo(fl, QStringLiteral("% IBS Mun"), QStringLiteral("PO_IBS_MUN_GOV"), F::IBS, 4, G::Impostos);
            novo(fl, QStringLiteral("Valor IBS Mun"), QStringLiteral("VL_IBS_MUN_GOV"), F::IBS, 2, G::Impostos);
            novo(fl, QStringLiteral("% CBS"), QStringLiteral("PO_CBS_GOV"), F::IBS, 4, G::Impostos);
            novo(fl, QStringLiteral("Valor CBS"), QStringLiteral("VL_CBS_GOV"), F::IBS, 2, G::Impostos);
            v->addStretch();
            pcIBSCBS->addTab(p, QStringLiteral("5D. Compras Gov"));
        }
        {
            auto* p = new QWidget;
            auto* v = new QVBoxLayout(p);
            QFormLayout* fl = bloco(v, QStringLiteral("Ajuste de Competência do IBS e CBS"), QStringLiteral("AJUSTE"));
            novo(fl, QStringLiteral("Valor do IBS"), QStringLiteral("VL_IBS_APUR"), F::IBS, 2, G::Impostos);
            novo(fl, QStringLiteral("Valor do CBS"), QStringLiteral("VL_CBS_APUR"), F::IBS, 2, G::Impostos);
            QLineEdit* periodo = novo(fl, QStringLiteral("Período de Apuração"), QStringLiteral("PERIODO_APURACAO"), F::Texto, kTexto,
                                      G::Impostos, 7);
            periodo->setInputMask(QStringLiteral("99/9999;_"));
            v->addStretch();
            pcIBSCBS->addTab(p, QStringLiteral("5E Ajuste de Competência"));
        }
    }

    // 6. Comércio Exterior.
    {
        auto* w = new QWidget;
        auto* v = new QVBoxLayout(w);
        pcExterior = new QTabWidget;
        pcExterior->setObjectName(QStringLiteral("pcExterior"));
        v->addWidget(pcExterior);
        pcPrincipal->addTab(w, QStringLiteral("6. Comércio Exterior"));
        pagina(pcExterior, QStringLiteral("6A. Importação"), &f);
        novo(f, QStringLiteral("Nº da Adição"), QStringLiteral("NO_ADICAO"), F::Linha, 0, G::Geral, 3);
        novo(f, QStringLiteral("Nº do Item da Adição"), QStringLiteral("NO_ITEM_ADICAO"), F::Linha, 0, G::Geral, 3);
        novo(f, QStringLiteral("Valor Despesas Aduaneiras"), QStringLiteral("VL_DESP_ADU"), F::Linha, 2, G::Impostos);
        novo(f, QStringLiteral("Valor do AFRMM"), QStringLiteral("VL_AFRMM"), F::Linha, 2, G::Impostos);
        pagina(pcExterior, QStringLiteral("6B. Exportação"), &f);
        novo(f, QStringLiteral("Número do Ato Concessório do regime Drawback"), QStringLiteral("NO_ACDRAW_EXP"), F::Linha, kTexto, G::Geral,
             11);
        novo(f, QStringLiteral("Número do Registro de Exportação"), QStringLiteral("NO_REGISTRO_EXP"), F::Linha, kTexto, G::Geral, 12);
        novo(f, QStringLiteral("Chave de Acesso da NF-e recebida para exportação"), QStringLiteral("CD_CHAVE_ACESSO_EXP"), F::Linha,
             kTexto, G::Geral, 44);
    }

    btnFechar = botaoEspecificacoes("btnFechar", QStringLiteral("&Fechar"));
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(btnFechar);
    auto* principal = new QVBoxLayout(this);
    principal->addWidget(pcPrincipal, 1);
    principal->addLayout(botoes);

    // Commands.
    auto liga = [this](QAbstractButton* b, void (TfrmEspecificacoesProdutoNF::*acao)()) {
        connect(b, &QAbstractButton::clicked, this, [this, acao] { shell::runGuarded([this, acao] { (this->*acao)(); }); });
    };
    connect(btnFechar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { fecha(); }); });
    liga(btnAlterarComissao, &TfrmEspecificacoesProdutoNF::AlterarComissaoClick);
    liga(btnAlterarReducao, &TfrmEspecificacoesProdutoNF::AlterarReducaoClick);
    liga(btnAlterarFrete, &TfrmEspecificacoesProdutoNF::AlterarFreteClick);
    liga(btnUsarDesconto, &TfrmEspecificacoesProdutoNF::UsaDescontoVenda);
    liga(btnNovoKit, &TfrmEspecificacoesProdutoNF::NovoKitClick);
    liga(btnLoteAtual, &TfrmEspecificacoesProdutoNF::CarregaLoteVendaAtual);
    liga(btnNovoLote, &TfrmEspecificacoesProdutoNF::GeraNovoLoteVenda);
    liga(btnPrazoMais, &TfrmEspecificacoesProdutoNF::PrazoMais);
    liga(btnPrazoMenos, &TfrmEspecificacoesProdutoNF::PrazoMenos);
    liga(btnCentroCusto, &TfrmEspecificacoesProdutoNF::PesquisaCentroCusto);
    liga(btnNovaAplicacaoICMS, &TfrmEspecificacoesProdutoNF::CriarAplicacaoRegraICMS);
    liga(btnConsultarAplicacaoICMS, &TfrmEspecificacoesProdutoNF::ConsultaAplicacaoRegrasICMS);
    liga(btnConsultarRegraICMS, &TfrmEspecificacoesProdutoNF::ConsultaRegraICMS);
    liga(btnConsultarCST, &TfrmEspecificacoesProdutoNF::ConsultaCST);
    liga(btnConsultarClassificacao, &TfrmEspecificacoesProdutoNF::ConsultaClassificacao);
    connect(btnDetalhesCFOP1, &QPushButton::clicked, this,
            [this] { shell::runGuarded([this] { MostraDetalhesCFOP(campo(QStringLiteral("CFOP"))->text()); }); });
    connect(btnDetalhesCFOP2, &QPushButton::clicked, this,
            [this] { shell::runGuarded([this] { MostraDetalhesCFOP(campo(QStringLiteral("CFOP#4"))->text()); }); });
    auto* atalho = new QShortcut(QKeySequence(QStringLiteral("Alt+U")), this);
    connect(atalho, &QShortcut::activated, this, [this] {
        if (btnCentroCusto->isEnabled())
            shell::runGuarded([this] { PesquisaCentroCusto(); });
    });
    connect(lkClassificacao, QOverload<int>::of(&QComboBox::activated), this, [this](int) {
        shell::runGuarded([this] { CarregaClassificacaoTributaria(lkClassificacao->currentData().toInt()); });
    });
    connect(pcPrincipal, &QTabWidget::currentChanged, this, [this](int i) {
        if (!carregado_)
            return;
        if (i == 1)
            shell::runGuarded([this] { VerificaCFOPVendaForaEstado(); });
        else if (i == 2)
            pcImpostos->setCurrentIndex(0);
    });
    connect(pcGeral, &QTabWidget::currentChanged, this, [this](int i) {
        if (carregado_ && i == 4)
            shell::runGuarded([this] { AtualizaPosicaoEstoque(); });
    });
    for (const char* nome : {"QT_KIT", "QT_PRODUTO_KIT", "NO_KIT", "QT_DIAS_PRAZO_ENTREGA"})
        campo(QLatin1String(nome))->installEventFilter(this);
}

bool TfrmEspecificacoesProdutoNF::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::FocusOut && carregado_) {
        if (o == campo(QStringLiteral("NO_KIT")))
            shell::runGuarded([this] { SaidaNumeroKit(); });
        else if (o == campo(QStringLiteral("QT_KIT")) || o == campo(QStringLiteral("QT_PRODUTO_KIT")))
            shell::runGuarded([this] { AtualizaQtdeTotalKit(); });
        else if (o == campo(QStringLiteral("QT_DIAS_PRAZO_ENTREGA")))
            shell::runGuarded([this] { SaidaPrazo(); });
    }
    return QDialog::eventFilter(o, e);
}

void TfrmEspecificacoesProdutoNF::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (carregado_)
        return;
    shell::runGuarded([this] { carrega(); });
    carregado_ = true;
}

void TfrmEspecificacoesProdutoNF::carrega()
{
    lblComissaoSupervisor->setText(QStringLiteral("Comissão ") + NomeCategoriaPessoa(QStringLiteral("Supervisor")));
    dados = commercial::CarregaDadosItem(commercial::transacaoGeral(), iidNFComercioItem);
    if (iidStNf == 0)
        iidStNf = dados.idStNf;
    if (windowTitle() == QLatin1String("Detalhes do Produto"))
        setWindowTitle(QStringLiteral("Detalhes do Produto - ") + dados.linha.value(QStringLiteral("NM_PRODUTO")).toString());
    iidCentroCusto = dados.idCentroCusto;
    it_sST_CALC_COMISSAO = dados.stCalcComissao;
    it_iidCST_IBS_CBS = dados.idCstIBS;
    permissoes = commercial::PermissoesEdicaoItem(dados, iidStNf);
    // The classification list.
    lkClassificacao->clear();
    lkClassificacao->addItem(QString(), 0);
    for (const auto& o : commercial::LeOpcoes(commercial::transacaoGeral(), fiscal::SqlListaClassificacoesIBSCBS()))
        lkClassificacao->addItem(o.texto.trimmed(), o.chave);
    mostra();
    aplicaPermissoes();
    primeiraPagina();
}

void TfrmEspecificacoesProdutoNF::mostra()
{
    for (const Campo& c : lista_) {
        const QString chave = c.nome.section(QLatin1Char('#'), 0, 0);
        QVariant v;
        if (c.fonte == Fonte::Linha)
            v = dados.linha.value(chave);
        else if (c.fonte == Fonte::IBS)
            v = dados.ibs.value(chave);
        else
            v = dados.textos.value(chave);
        if (c.fonte == Fonte::IBS && !dados.temIBS) {
            c.ed->setText(c.casas >= 0 && c.casas <= 4 ? Decimal().toBrazilian(c.casas) : QString());
            continue;
        }
        c.ed->setText(formata(v, c.casas));
        if (c.casas == kTexto) {
            c.ed->setCursorPosition(0);
            c.ed->setToolTip(c.ed->text());
        }
    }
    // The kit page's defaults, and what is empty when null.
    campo(QStringLiteral("NO_KIT"))->setText(dados.noKit == 0 ? QString() : QString::number(dados.noKit));
    campo(QStringLiteral("QT_KIT"))->setText(QString::number(dados.qtKit));
    campo(QStringLiteral("QT_PRODUTO_KIT"))->setText(formata(QVariant::fromValue(dados.qtProdutoKit), kQtde));
    campo(QStringLiteral("NR_ITEM_DFE_REF"))->setText(QString::number(dados.ibs.value(QStringLiteral("NR_ITEM_DFE_REF")).toInt()));
    if (!dados.linha.contains(QStringLiteral("QTDE_ENTREGUE")))
        campo(QStringLiteral("QTDE_ENTREGUE"))->clear();
    for (const char* nome : {"NO_ITEM_PEDIDO_CLIENTE", "NO_ADICAO", "NO_ITEM_ADICAO"}) {
        const QVariant v = dados.linha.value(QLatin1String(nome));
        campo(QLatin1String(nome))->setText(v.isNull() || !v.isValid() ? QString() : QString::number(v.toInt()));
    }
    campo(QStringLiteral("PERIODO_APURACAO"))->setText(dados.textos.value(QStringLiteral("PERIODO_APURACAO")).remove(QLatin1Char('/')));
    memoEspecificacoes->setPlainText(dados.textos.value(QStringLiteral("ESPECIFICACOES")));
    chkFreteIncluso->setChecked(dados.linha.value(QStringLiteral("ST_FRETE_INCLUSO")).toString().trimmed() == QLatin1String("S"));
    chkVendaAtipica->setChecked(dados.linha.value(QStringLiteral("ST_VENDA_ATIPICA")).toString().trimmed() == QLatin1String("S"));
    lblInscricao->setText(dados.textos.value(QStringLiteral("ROTULO_INSCRICAO"), QStringLiteral("Suframa")));
    const bool mostraIE = dados.textos.value(QStringLiteral("MOSTRA_IE")) != QLatin1String("N");
    lblIE->setVisible(mostraIE);
    campo(QStringLiteral("IE"))->setVisible(mostraIE);
    const int i = lkClassificacao->findData(dados.idClassificacaoIBS);
    lkClassificacao->setCurrentIndex(dados.idClassificacaoIBS != 0 && i >= 0 ? i : 0);
    if (QLineEdit* ed = campo(QStringLiteral("QT_PRODUTO")))
        ed->setToolTip(mascaraQuantidade());
    mostraBlocos();
}

void TfrmEspecificacoesProdutoNF::mostraBlocos()
{
    const bool dif = dados.indGDif == QLatin1String("1");
    const bool red = dados.indGRed == QLatin1String("1");
    const bool trib = dados.indGIBSCBS == QLatin1String("1");
    for (const char* s : {"UF", "MUN", "CBS"}) {
        blocos.value(QStringLiteral("DIF_") + QLatin1String(s))->setText(commercial::RotuloBloco(dif));
        blocos.value(QStringLiteral("RED_") + QLatin1String(s))->setText(commercial::RotuloBloco(red));
        blocos.value(QStringLiteral("TRIB_") + QLatin1String(s))->setText(commercial::RotuloBloco(trib));
    }
    blocos.value(QStringLiteral("GOV"))->setText(commercial::RotuloBloco(dados.idTpEnteGovernamental != 0));
    blocos.value(QStringLiteral("AJUSTE"))->setText(commercial::RotuloBloco(dados.indGAjusteCompet == QLatin1String("1")));
}

void TfrmEspecificacoesProdutoNF::habilita(QLineEdit* ed, bool sim)
{
    ed->setReadOnly(!sim);
    ed->setFocusPolicy(sim ? Qt::StrongFocus : Qt::NoFocus);
    ed->setStyleSheet(sim ? QStringLiteral("QLineEdit { background: white; }") : QStringLiteral("QLineEdit { background: silver; }"));
}

void TfrmEspecificacoesProdutoNF::aplicaPermissoes()
{
    const commercial::PermissoesItem& p = permissoes;
    for (const Campo& c : lista_) {
        bool sim = false;
        switch (c.grupo) {
        case Grupo::Fixo: sim = false; break;
        case Grupo::Geral: sim = p.geral || p.impostos; break;
        case Grupo::Impostos: sim = p.impostos; break;
        case Grupo::Situacoes: sim = p.situacoes; break;
        case Grupo::Supervisor: sim = p.comissaoSupervisor || comissaoLiberada_; break;
        case Grupo::Comissao: sim = p.impostos || comissaoLiberada_; break;
        case Grupo::Reducao: sim = p.reducaoComissao || reducaoLiberada_; break;
        case Grupo::Frete: sim = p.geral || freteLiberado_; break;
        }
        if (c.fonte == Fonte::IBS && !dados.temIBS)
            sim = false;
        habilita(c.ed, sim);
    }
    memoEspecificacoes->setReadOnly(!p.geral);
    memoEspecificacoes->setStyleSheet(p.geral ? QStringLiteral("QPlainTextEdit { background: white; }")
                                              : QStringLiteral("QPlainTextEdit { background: silver; }"));
    chkVendaAtipica->setEnabled(p.geral);
    chkFreteIncluso->setEnabled(p.geral || freteLiberado_);
    for (QWidget* b : std::initializer_list<QWidget*>{btnLoteAtual, btnNovoLote, btnNovoKit, btnCentroCusto, btnPrazoMais, btnPrazoMenos})
        b->setEnabled(p.geral);
    lkClassificacao->setEnabled(p.impostos && dados.temIBS);
    btnUsarDesconto->setEnabled(p.usarDesconto);
}

void TfrmEspecificacoesProdutoNF::primeiraPagina()
{
    const QString aba = sAbaAtiva.toUpper();
    if (aba == QLatin1String("TABSHEET2"))
        pcPrincipal->setCurrentIndex(1);
    else if (aba == QLatin1String("TABSHEET3"))
        pcPrincipal->setCurrentIndex(3);
    else
        pcPrincipal->setCurrentIndex(0);
    // A lot prompt names its field: the field's page is shown and focused.
    if (!SCampoFocus.isEmpty()) {
        if (auto* alvo = findChild<QLineEdit*>(SCampoFocus)) {
            pcPrincipal->setCurrentIndex(0);
            pcGeral->setCurrentIndex(4);
            AtualizaPosicaoEstoque();
            alvo->setFocus();
        }
    }
}

TfrmNFComercio* TfrmEspecificacoesProdutoNF::operacao() const
{
    if (frmNFComercio)
        return frmNFComercio;
    for (QWidget* w : QApplication::allWidgets())
        if (auto* form = qobject_cast<TfrmNFComercio*>(w))
            return form;
    return nullptr;
}

commercial::EdicaoItemNF TfrmEspecificacoesProdutoNF::edicao() const
{
    commercial::EdicaoItemNF e;
    for (const Campo& c : lista_) {
        if (c.ed->isReadOnly() || c.fonte == Fonte::Texto || c.nome.contains(QLatin1Char('#')))
            continue;
        QString t = c.ed->text();
        if (c.casas == kData && QString(t).remove(QLatin1Char('/')).trimmed().isEmpty())
            t.clear();
        (c.fonte == Fonte::Linha ? e.linha : e.ibs).insert(c.nome, t);
    }
    if (permissoes.geral) {
        e.linha.insert(QStringLiteral("TX_ESPECIFICACOES"), memoEspecificacoes->toPlainText());
        e.linha.insert(QStringLiteral("NO_KIT"), campo(QStringLiteral("NO_KIT"))->text());
        e.linha.insert(QStringLiteral("ID_CENTRO_CUSTO"), QString::number(iidCentroCusto));
        e.linha.insert(QStringLiteral("ST_VENDA_ATIPICA"), chkVendaAtipica->isChecked() ? QStringLiteral("S") : QStringLiteral("N"));
    }
    if (permissoes.geral || freteLiberado_)
        e.linha.insert(QStringLiteral("ST_FRETE_INCLUSO"), chkFreteIncluso->isChecked() ? QStringLiteral("S") : QStringLiteral("N"));
    bool ok = false;
    const int prazo = campo(QStringLiteral("QT_DIAS_PRAZO_ENTREGA"))->text().trimmed().toInt(&ok);
    e.prazoEntrega = ok ? prazo : 0;
    if (permissoes.geral)
        e.linha.insert(QStringLiteral("QT_DIAS_PRAZO_ENTREGA"), QString::number(e.prazoEntrega));
    if (permissoes.impostos && dados.temIBS) {
        e.periodoApuracao = campo(QStringLiteral("PERIODO_APURACAO"))->text();
        e.idClassificacaoIBS = lkClassificacao->currentData().toInt();
        e.idCstIBS = it_iidCST_IBS_CBS;
    } else {
        // Left as loaded: nothing to write there.
        e.idClassificacaoIBS = dados.idClassificacaoIBS;
        e.idCstIBS = dados.ibs.value(QStringLiteral("ID_CST_IBS_CBS")).toInt();
        if (e.idClassificacaoIBS == 0)
            e.idCstIBS = 0;
    }
    e.stCalcComissao = it_sST_CALC_COMISSAO;
    e.alterarComissao = it_bAlterarComissao;
    e.atualizarLista = bAtualizarListaProduto;
    return e;
}

bool TfrmEspecificacoesProdutoNF::fecha()
{
    if (fechando_)
        return true;
    if (dados.idItem == 0) {
        // The line could not be read: there is nothing to save.
        fechando_ = true;
        QDialog::accept();
        return true;
    }
    const QString aviso = commercial::ValidaDadosItem(campo(QStringLiteral("CD_BENEF"))->text(),
                                                      campo(QStringLiteral("CHAVE_ACESSO_DFE_REF"))->text(),
                                                      campo(QStringLiteral("NR_ITEM_DFE_REF"))->text().trimmed().toInt());
    if (!aviso.isEmpty()) {
        platform::ui::messageBox(aviso, platform::ui::Icon::Warning);
        return false;
    }
    commercial::ResultadoGravacaoItem r;
    bool salvo = false;
    shell::runGuarded([&] {
        r = commercial::GravaDadosItem(dados, edicao(), iidStNf);
        salvo = true;
    });
    if (!salvo)
        return false;
    fechando_ = true;
    if (TfrmNFComercio* form = operacao())
        form->AtualizaItemDetalhes(iidNFComercioItem, r.atualizarLista || bAtualizarListaProduto, r.atualizarCabecalho);
    QDialog::accept();
    return true;
}

void TfrmEspecificacoesProdutoNF::reject()
{
    shell::runGuarded([this] { fecha(); });
}

void TfrmEspecificacoesProdutoNF::keyPressEvent(QKeyEvent* e)
{
    // Enter does not close the editor.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        focusNextChild();
        return;
    }
    QDialog::keyPressEvent(e);
}

void TfrmEspecificacoesProdutoNF::depoisDeFechar(std::function<void()> abrir)
{
    if (!fecha())
        return;
    TfrmMenuPrincipal* mw = frmMenuPrincipal();
    if (!mw)
        return;
    QTimer::singleShot(0, mw, [abrir = std::move(abrir)] { shell::runGuarded(abrir); });
}

// --- commission and freight -----------------------------------------------------------------

void TfrmEspecificacoesProdutoNF::AlterarComissaoClick()
{
    const QString recusa = commercial::RecusaAlterarComissao(dados);
    if (!recusa.isEmpty())
        platform::ui::refuse(recusa, platform::ui::Icon::Warning);
    it_sST_CALC_COMISSAO = QStringLiteral("S");
    comissaoLiberada_ = true;
    bAtualizarListaProduto = true;
    it_bAlterarComissao = true;
    aplicaPermissoes();
    pcPrincipal->setCurrentIndex(0);
    pcGeral->setCurrentIndex(2);
    campo(QStringLiteral("PO_COMISSAO"))->setFocus();
}

void TfrmEspecificacoesProdutoNF::AlterarReducaoClick()
{
    const QString recusa = commercial::RecusaAlterarComissao(dados);
    if (!recusa.isEmpty())
        platform::ui::refuse(recusa, platform::ui::Icon::Warning);
    it_sST_CALC_COMISSAO = QStringLiteral("S");
    reducaoLiberada_ = true;
    bAtualizarListaProduto = true;
    it_bAlterarComissao = true;
    aplicaPermissoes();
    campo(QStringLiteral("VL_UNIT_REDUCAO_COMISSAO"))->setFocus();
}

void TfrmEspecificacoesProdutoNF::AlterarFreteClick()
{
    const Decimal frete = Decimal::parseBrazilian(campo(QStringLiteral("VL_FRETE_UNIT"))->text().trimmed()).value_or(Decimal());
    const QString recusa = commercial::RecusaAlterarFrete(dados, chkFreteIncluso->isChecked(), iidStNf, frete);
    if (!recusa.isEmpty())
        platform::ui::refuse(recusa, platform::ui::Icon::Warning);
    it_sST_CALC_COMISSAO = QStringLiteral("S");
    freteLiberado_ = true;
    chkFreteIncluso->setChecked(true);
    bAtualizarListaProduto = true;
    it_bAlterarComissao = true;
    aplicaPermissoes();
    campo(QStringLiteral("VL_FRETE_UNIT"))->setFocus();
}

void TfrmEspecificacoesProdutoNF::UsaDescontoVenda()
{
    const Decimal reducao = commercial::ReducaoComissaoDescontoVenda(commercial::transacaoGeral(), iidNFComercioItem);
    reducaoLiberada_ = true;
    aplicaPermissoes();
    campo(QStringLiteral("VL_UNIT_REDUCAO_COMISSAO"))->setText(reducao.toBrazilian(4));
    bAtualizarListaProduto = true;
    it_bAlterarComissao = true;
}

// --- kits, lots, delivery, stock, cost centre ------------------------------------------------

void TfrmEspecificacoesProdutoNF::NovoKitClick()
{
    campo(QStringLiteral("NO_KIT"))->setText(QString::number(commercial::ProximoKit(commercial::transacaoGeral(), dados.idNfComercio)));
    SaidaNumeroKit();
}

void TfrmEspecificacoesProdutoNF::SaidaNumeroKit()
{
    const int kit = campo(QStringLiteral("NO_KIT"))->text().trimmed().toInt();
    campo(QStringLiteral("QT_KIT"))
        ->setText(QString::number(commercial::QtdeKitsDoKit(commercial::transacaoGeral(), dados.idNfComercio, kit)));
    AtualizaQtdeTotalKit();
}

void TfrmEspecificacoesProdutoNF::AtualizaQtdeTotalKit()
{
    const int kits = campo(QStringLiteral("QT_KIT"))->text().trimmed().toInt();
    const Decimal porKit = Decimal::parseBrazilian(campo(QStringLiteral("QT_PRODUTO_KIT"))->text().trimmed()).value_or(Decimal());
    campo(QStringLiteral("QT_PRODUTO"))->setText(formata(QVariant::fromValue(porKit * Decimal(kits)), kQtde));
}

void TfrmEspecificacoesProdutoNF::CarregaLoteVendaAtual()
{
    const commercial::LoteVenda l = commercial::LoteVendaAtual(commercial::transacaoGeral(), dados.idProduto);
    campo(QStringLiteral("NO_LOTE_VENDA"))->setText(l.numero);
    campo(QStringLiteral("DT_CRIACAO_LOTE_VENDA"))->setText(formata(l.criacao, kData));
    campo(QStringLiteral("DT_VALIDADE_VENDA"))->setText(formata(l.validade, kData));
}

void TfrmEspecificacoesProdutoNF::GeraNovoLoteVenda()
{
    const commercial::LoteVenda l = commercial::NovoLoteVenda(commercial::transacaoGeral(), dados.idProduto);
    campo(QStringLiteral("NO_LOTE_VENDA"))->setText(l.numero);
    campo(QStringLiteral("DT_CRIACAO_LOTE_VENDA"))->setText(formata(l.criacao, kData));
    campo(QStringLiteral("DT_VALIDADE_VENDA"))->setText(formata(l.validade, kData));
}

void TfrmEspecificacoesProdutoNF::PrazoMais()
{
    QLineEdit* prazo = campo(QStringLiteral("QT_DIAS_PRAZO_ENTREGA"));
    prazo->setText(QString::number(prazo->text().trimmed().toInt() + 1));
    SaidaPrazo();
}

void TfrmEspecificacoesProdutoNF::PrazoMenos()
{
    QLineEdit* prazo = campo(QStringLiteral("QT_DIAS_PRAZO_ENTREGA"));
    const int dias = prazo->text().trimmed().toInt();
    prazo->setText(QString::number(dias > 0 ? dias - 1 : 0));
    SaidaPrazo();
}

void TfrmEspecificacoesProdutoNF::SaidaPrazo()
{
    const int dias = campo(QStringLiteral("QT_DIAS_PRAZO_ENTREGA"))->text().trimmed().toInt();
    if (dados.emissao.isValid())
        campo(QStringLiteral("DT_MOV_PREVISTO"))->setText(formata(dados.emissao.addDays(dias), kData));
}

void TfrmEspecificacoesProdutoNF::AtualizaPosicaoEstoque()
{
    const auto [empresa, total] = commercial::PosicaoEstoqueItem(dados.idEmpresa, dados.idProduto, dados.emissao);
    campo(QStringLiteral("ESTOQUE_EMPRESA"))->setText(formata(QVariant::fromValue(empresa), kQtde));
    campo(QStringLiteral("ESTOQUE_TOTAL"))->setText(formata(QVariant::fromValue(total), kQtde));
}

void TfrmEspecificacoesProdutoNF::PesquisaCentroCusto()
{
    // A search closed without a choice keeps the centre shown.
    const int id = SelecionaCentroCusto();
    if (id <= 0)
        return;
    iidCentroCusto = id;
    const auto [codigo, nome] = commercial::LeCentroCusto(commercial::transacaoGeral(), id);
    campo(QStringLiteral("CD_CENTRO_CUSTO"))->setText(codigo);
    campo(QStringLiteral("NM_CENTRO_CUSTO"))->setText(nome);
}

// --- taxation ------------------------------------------------------------------------------------

void TfrmEspecificacoesProdutoNF::CarregaClassificacaoTributaria(int idClassificacao)
{
    if (idClassificacao == 0) {
        campo(QStringLiteral("CLASS_NOME"))->clear();
        return;
    }
    const auto c = fiscal::LeClassificacaoIBSCBS(commercial::transacaoGeral(), idClassificacao);
    if (!c)
        return;
    it_iidCST_IBS_CBS = c->idCst;
    campo(QStringLiteral("CLASS_NOME"))->setText(c->nome);
    campo(QStringLiteral("CLASS_NOME"))->setCursorPosition(0);
    campo(QStringLiteral("CLASS_NOME"))->setToolTip(c->nome);
    campo(QStringLiteral("CST_CODIGO"))->setText(c->cstCodigo);
    campo(QStringLiteral("CST_DESCRICAO"))->setText(c->cstDescricao);
    // The blocks follow the groups of the chosen classification's CST.
    dados.indGIBSCBS = c->indGIBSCBS;
    dados.indGRed = c->indGRed;
    dados.indGDif = c->indGDif;
    dados.indGAjusteCompet = c->indGAjusteCompet;
    mostraBlocos();
}

void TfrmEspecificacoesProdutoNF::VerificaCFOPVendaForaEstado()
{
    const QString lembrete = commercial::LembreteCFOPForaEstado(RetornaCFOPNatureza(dados.idNatOperacao),
                                                                RetornaCFOP4Natureza(dados.idNatOperacao),
                                                                dados.textos.value(QStringLiteral("CONTRIBUINTE")));
    if (!lembrete.isEmpty())
        platform::ui::messageBox(lembrete, platform::ui::Icon::Warning);
}

void TfrmEspecificacoesProdutoNF::MostraDetalhesCFOP(const QString& cfop)
{
    TfrmDescricaoCFOPDetalhesItem dialogo(this);
    dialogo.pc_CarregaDados(cfop.trimmed());
    platform::ui::execDialog(dialogo);
}

void TfrmEspecificacoesProdutoNF::CriarAplicacaoRegraICMS()
{
    const QVariantMap valores = commercial::ValoresNovaAplicacaoICMS(dados);
    QPointer<TfrmNFComercio> form = operacao();
    depoisDeFechar([valores, form] {
        TfrmMenuPrincipal* mw = frmMenuPrincipal();
        QWidget* tela = mw ? mw->AbreTelaRegistrada(QStringLiteral("TfrmTabelaRegrasGrupoICMS")) : nullptr;
        if (!tela || !DmDezeridi)
            return;
        if (auto* cadastro = qobject_cast<TfrmCadastroPadrao*>(tela))
            cadastro->incluir = true;
        if (form)
            form->AbrirDataSet = QStringLiteral("N");
        platform::db::DataSet& ds = DmDezeridi->IBQ_Regra_Grupo;
        if (ds.state() != platform::db::DataSetState::Edit && ds.state() != platform::db::DataSetState::Insert)
            ds.insert();
        for (auto it = valores.cbegin(); it != valores.cend(); ++it)
            ds.setFieldValue(it.key(), it.value());
    });
}

void TfrmEspecificacoesProdutoNF::ConsultaAplicacaoRegrasICMS()
{
    depoisDeFechar([] {
        TfrmMenuPrincipal* mw = frmMenuPrincipal();
        if (!mw)
            return;
        mw->it_sConfiguracaoAberturaTela = QStringLiteral("FICHA");
        if (!mw->AbreTelaRegistrada(QStringLiteral("TfrmTabelaRegrasGrupoICMS")))
            return;
        mw->bttFichaClick();
        if (!DmDezeridi)
            return;
        platform::db::DataSet& ds = DmDezeridi->IBQ_Regra_Grupo;
        ds.close();
        ds.setSql(commercial::SqlConsultaAplicacoesICMS());
        ds.open();
    });
}

void TfrmEspecificacoesProdutoNF::ConsultaRegraICMS()
{
    const int regra = dados.idRegraIcms;
    depoisDeFechar([regra] {
        TfrmMenuPrincipal* mw = frmMenuPrincipal();
        if (!mw)
            return;
        if (regra != 0)
            mw->ProcuraRegistro = QStringLiteral("id_regra_icms,") + QString::number(regra);
        mw->AbreTelaRegistrada(QStringLiteral("TfrmTabelaRegrasICMS"), "FICHA");
    });
}

void TfrmEspecificacoesProdutoNF::ConsultaCST()
{
    // A line without a situation finds none in the register (0 is the key
    // of CST 000).
    const int cst = campo(QStringLiteral("CST_CODIGO"))->text().trimmed().isEmpty() ? -1 : it_iidCST_IBS_CBS;
    depoisDeFechar([cst] {
        TfrmMenuPrincipal* mw = frmMenuPrincipal();
        if (!mw)
            return;
        mw->ProcuraRegistro = QStringLiteral("ID_CST_IBS_CBS,") + QString::number(cst);
        mw->AbreTelaRegistrada(QStringLiteral("TfrmCadastroCSTdoIBSCBS"), "FICHA");
    });
}

void TfrmEspecificacoesProdutoNF::ConsultaClassificacao()
{
    const int classificacao = dados.idClassificacaoIBS;
    depoisDeFechar([classificacao] {
        TfrmMenuPrincipal* mw = frmMenuPrincipal();
        if (!mw)
            return;
        if (classificacao != 0)
            mw->ProcuraRegistro = QStringLiteral("ID_CLASS_TRIB_IBS_CBS,") + QString::number(classificacao);
        if (!mw->AbreTelaRegistrada(QStringLiteral("TfrmClassificacaoTributariaIBSCBS"), "FICHA") || classificacao != 0)
            return;
        // Without a classification every one is listed, as the menu lists them.
        mw->bttFichaClick();
        mw->bttMostrarTodosClick();
    });
}

namespace commercial::forms {

void installEspecificacoesProdutoNF()
{
    shell::registerForm(QStringLiteral("TfrmEspecificacoesProdutoNF"),
                        [](QWidget* parent) -> QWidget* { return new TfrmEspecificacoesProdutoNF(parent); });
    shell::registerForm(QStringLiteral("TfrmDescricaoCFOPDetalhesItem"),
                        [](QWidget* parent) -> QWidget* { return new TfrmDescricaoCFOPDetalhesItem(parent); });
}

}  // namespace commercial::forms
