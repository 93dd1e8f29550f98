#include "people/UnPlanilhaPersonalizada.h"

#include "platform/core/Messages.h"
#include "platform/db/Sql.h"
#include "platform/workbook/Workbook.h"
#include "shared/UnFuncaoQuorvel.h"
#include "shared/UnTexto.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

namespace wb = platform::workbook;
namespace ui = platform::ui;
using platform::db::Rows;
using platform::db::Transaction;

namespace people {

namespace {

QString mensagemArquivoNaoCriado()
{
    return QStringLiteral("O sistema não conseguiu criar o arquivo indicado. Caso este arquivo já esteja aberto, precisa ser fechado. "
                          "Caso o Excel não esteja instalado neste computador, faça a instalação.");
}

enum class TipoColuna { Texto, Data, Valor, ValorPositivo, Numero, Inteiro, TipoPessoa, TipoImovel, Cep, CnpjCpf };

struct ColunaPersonalizada {
    QString titulo;
    const char* campo;  // a column of the group's statement
    TipoColuna tipo = TipoColuna::Texto;
};

// One cell as read: empty, text, or an amount with or without the format.
struct CelulaPersonalizada {
    enum { Vazia, Texto, Valor, ValorSemFormato, Inteiro } tipo = Vazia;
    QString texto;
    platform::Decimal valor;
    int inteiro = 0;
};

const wb::CellFormat& formatoValorPersonalizada()
{
    static const wb::CellFormat f{wb::maskFormatCode(QStringLiteral("#.##0,00;\\(#.##0,00\\)")), false};
    return f;
}

CelulaPersonalizada leCelulaPersonalizada(const Rows& r, const ColunaPersonalizada& c)
{
    CelulaPersonalizada cel;
    const platform::db::Field f = r[QLatin1String(c.campo)];
    if (f.isNull())
        return cel;
    const auto texto = [&cel](const QString& t) {
        if (!t.isEmpty()) {
            cel.tipo = CelulaPersonalizada::Texto;
            cel.texto = t;
        }
    };
    switch (c.tipo) {
    case TipoColuna::Texto: texto(f.asString().trimmed()); break;
    case TipoColuna::Data:
        if (f.asDate().isValid() && f.asDate() > QDate(1899, 12, 30))
            texto(f.asDate().toString(QStringLiteral("dd/MM/yyyy")));
        break;
    case TipoColuna::Valor:
    case TipoColuna::ValorPositivo:
        if (c.tipo == TipoColuna::Valor || f.asDecimal() > platform::Decimal()) {
            cel.tipo = CelulaPersonalizada::Valor;
            cel.valor = f.asDecimal();
        }
        break;
    case TipoColuna::Numero:
        cel.tipo = CelulaPersonalizada::ValorSemFormato;
        cel.valor = f.asDecimal();
        break;
    case TipoColuna::Inteiro:
        cel.tipo = CelulaPersonalizada::Inteiro;
        cel.inteiro = f.asInteger();
        break;
    case TipoColuna::TipoPessoa: {
        const QString t = f.asString().trimmed();
        texto(t == QLatin1String("F") ? QStringLiteral("Física") : t == QLatin1String("J") ? QStringLiteral("Jurídica") : QString());
        break;
    }
    case TipoColuna::TipoImovel: {
        const QString t = f.asString().trimmed();
        texto(t == QLatin1String("P")   ? QStringLiteral("Próprio")
              : t == QLatin1String("A") ? QStringLiteral("Alugado")
              : t == QLatin1String("O") ? QStringLiteral("Outros")
                                        : QString());
        break;
    }
    case TipoColuna::Cep: {
        const QString cep = f.asString().trimmed();
        if (!cep.isEmpty())
            texto(cep.left(5) + QLatin1Char('-') + cep.mid(5, 3));
        break;
    }
    case TipoColuna::CnpjCpf: texto(FormataCNPJCPF(f.asString().trimmed())); break;
    }
    return cel;
}

void escreveCelulaPersonalizada(wb::Sheet& planilha, int linha, int coluna, const CelulaPersonalizada& c, bool comFormato)
{
    switch (c.tipo) {
    case CelulaPersonalizada::Vazia: break;
    case CelulaPersonalizada::Texto: planilha.writeText(linha, coluna, c.texto); break;
    case CelulaPersonalizada::Valor:
        planilha.writeDecimal(linha, coluna, c.valor, comFormato ? formatoValorPersonalizada() : wb::CellFormat{});
        break;
    case CelulaPersonalizada::ValorSemFormato: planilha.writeDecimal(linha, coluna, c.valor); break;
    case CelulaPersonalizada::Inteiro: planilha.writeNumber(linha, coluna, c.inteiro); break;
    }
}

using Celulas = QList<CelulaPersonalizada>;

QString categoria(const char* chave) { return NomeCategoriaPessoa(QLatin1String(chave)); }

QList<ColunaPersonalizada> colunasFixasPersonalizada()
{
    return {{QStringLiteral("Tipo Pessoa"), "TP_PESSOA", TipoColuna::TipoPessoa},
            {QStringLiteral("Nome Completo / Razão Social"), "NM_PESSOA"},
            {QStringLiteral("Nome Reduzido / Fantasia"), "NM_PESQUISA"},
            {QStringLiteral("Código"), "CD_PESSOA"},
            {QStringLiteral("Data Cadastro"), "DT_CADASTRO", TipoColuna::Data},
            {categoria("SITUACAO"), "LK_ST_PESSOA"},
            {QStringLiteral("Ativa"), "ST_ATIVO_INATIVO"},
            {QStringLiteral("Selecionada"), "ST_SELECIONADO"}};
}

QList<ColunaPersonalizada> colunasGrupoPersonalizada(int grupo, const QStringList& avaliacoes)
{
    using T = TipoColuna;
    switch (grupo) {
    case GrupoCategorias:
        return {{categoria("CLIENTE"), "CT_CLIENTE"},       {categoria("FORNECEDOR"), "CT_FORNECEDOR"},
                {categoria("FABRICANTE"), "CT_FABRICA"},     {categoria("TRANSPORTADORA"), "CT_TRANSPORT"},
                {categoria("NOSSA EMPRESA"), "CT_EMPRESA"},  {categoria("FUNCIONARIO"), "CT_FUNCIONARIO"},
                {categoria("VENDEDOR"), "CT_REPRESENT"},     {categoria("SUPERVISOR"), "CT_SUPERVISOR"},
                {categoria("OUTROS"), "CT_OUTROS"},          {categoria("OUTROS 2"), "CT_OUTROS_2"},
                {categoria("OUTROS 3"), "CT_OUTROS_3"},      {categoria("OUTROS 4"), "CT_OUTROS_4"},
                {categoria("OUTROS 5"), "CT_OUTROS_5"},      {categoria("OUTROS 6"), "CT_OUTROS_6"},
                {categoria("OUTROS 7"), "CT_OUTROS_7"},      {categoria("OUTROS 8"), "CT_OUTROS_8"},
                {categoria("OUTROS 9"), "CT_OUTROS_9"}};
    case GrupoContatos:
        return {{QStringLiteral("Nome Contato"), "NM_CONTATO"},
                {QStringLiteral("Fone"), "NO_FONE"},
                {QStringLiteral("Fone Principal"), "ST_FONE_PRINCIPAL"},
                {QStringLiteral("Fone 2"), "ST_FAX_PRINCIPAL"},
                {QStringLiteral("Email"), "NM_E_MAIL"},
                {QStringLiteral("Email Principal"), "ST_EMAIL_PRINCIPAL"},
                {QStringLiteral("Tipo de Contato"), "LK_TP_CONTATO"},
                {QStringLiteral("Contato Financeiro"), "ST_CONTATO_COBRANCA"},
                {QStringLiteral("Contato Comercial"), "ST_CONTATO_COMERCIAL"},
                {QStringLiteral("Procurador"), "CT_PROCURADOR"},
                {QStringLiteral("Administrador"), "CT_ADMINISTRADOR"},
                {QStringLiteral("Controlador"), "CT_CONTROLADOR"},
                {QStringLiteral("Nascimento"), "DT_NASCIMENTO", T::Data},
                {QStringLiteral("Sexo"), "CD_SEXO"},
                {QStringLiteral("Nome da Zodurad"), "NM_EMPRESA"},
                {QStringLiteral("Depto"), "DS_DEPARTAMENTO"},
                {QStringLiteral("Cargo"), "DS_CARGO"},
                {QStringLiteral("Valor Rendimentos"), "VL_RENDIMENTO", T::Valor},
                {QStringLiteral("Tempo na Zodurad"), "QT_TEMPO_EMPRESA"},
                {QStringLiteral("Controladora"), "CT_CONTROLADORA"},
                {QStringLiteral("Controlada"), "CT_CONTROLADA"},
                {QStringLiteral("Coligada"), "CT_COLIGADA"},
                {QStringLiteral("Data Confirmação"), "DT_CONFIRMACAO", T::Data}};
    case GrupoEnderecos:
        return {{QStringLiteral("Endereço"), "NM_LOGRADOURO"},
                {QStringLiteral("Número"), "DS_NUMERO"},
                {QStringLiteral("Complemento"), "DS_COMPLEMENTO"},
                {QStringLiteral("Bairro"), "NM_BAIRRO"},
                {QStringLiteral("Cidade"), "LK_CIDADE"},
                {QStringLiteral("Estado"), "LK_ESTADO"},
                {QStringLiteral("CEP"), "NO_CEP", T::Cep},
                {QStringLiteral("Faturamento"), "ST_FATURA"},
                {QStringLiteral("Entrega"), "ST_ENTREGA"},
                {QStringLiteral("Cobrança"), "ST_COBRANCA"},
                {QStringLiteral("Correspondência"), "ST_CORRESP"},
                {QStringLiteral("Residencial"), "ST_RESIDENCIAL"},
                {QStringLiteral("Comercial"), "ST_COMERCIAL"},
                {QStringLiteral("Conjuge"), "ST_CONJUGE"},
                {QStringLiteral("Praça de Pagto"), "LK_PRACA"},
                {QStringLiteral("Tempo Neste Endereço"), "QT_TEMPO_ENDERECO"},
                {QStringLiteral("Tipo de Imóvel"), "TP_IMOVEL", T::TipoImovel}};
    case GrupoDetalhes:
        return {{QStringLiteral("CPF / CNPJ"), "NO_CNPJ_CPF", T::CnpjCpf},
                {QStringLiteral("RG / Inscr. Est."), "NO_IE_RG"},
                {QStringLiteral("Orgão Emissor"), "DS_EMISSOR_RG"},
                {QStringLiteral("Estado Emissor"), "UF_EMISSOR_RG_IE"},
                {QStringLiteral("Inscrição Produtor"), "CD_PRODUTOR"},
                {QStringLiteral("Inscrição Municipal"), "NO_INSC_MUNICIPAL"},
                {QStringLiteral("NIRE"), "NO_NIRE"},
                {QStringLiteral("Código Contábil"), "CD_CONTABIL"},
                {QStringLiteral("Data Nasc. / Fundação"), "DT_NASCIMENTO", T::Data},
                {QStringLiteral("Sexo"), "TP_SEXO"},
                {QStringLiteral("Estado Civil"), "LK_ESTADO_CIVIL"},
                {QStringLiteral("Naturalidade"), "DS_NATURALIDADE"},
                {QStringLiteral("Nome do Pai"), "NM_PAI"},
                {QStringLiteral("Nome da Mãe"), "NM_MAE"},
                {QStringLiteral("Qtde Funcionários"), "QT_FUNCIONARIOS"},
                {QStringLiteral("Faturamento Anual"), "VL_FATURAMENTO", T::Valor}};
    case GrupoDadosAdicionais:
        return {{QStringLiteral("Região"), "LK_REGIAO"},       {QStringLiteral("Atividade"), "LK_ATIVIDADE"},
                {QStringLiteral("Potencial"), "LK_POTENCIAL"}, {categoria("GRUPO"), "LK_GRUPO"},
                {QStringLiteral("Web Site"), "NM_WEB_SITE"},   {QStringLiteral("Documento Anexo"), "NM_DOC_ANEXO"}};
    case GrupoTributacao:
        return {{QStringLiteral("Revendedor / Consumidor"), "CT_CATEGORIA"},
                {QStringLiteral("Contribuinte ICMS"), "CT_CONTRIBUINTE_ICMS"}};
    case GrupoSituacaoCredito:
        return {{QStringLiteral("Limite de Crédito"), "VL_LIMITE_CREDITO", T::Valor},
                {QStringLiteral("Data de Validade"), "DT_VALIDADE_CREDITO", T::Data},
                {QStringLiteral("Situação de Crédito"), "LK_ST_CREDITO"},
                {QStringLiteral("Saldo de Conta Corrente"), "VL_SALDO", T::Valor},
                {QStringLiteral("Motivo da Restrição/Bloqueio do Crédito"), "TX_RESTRICAO"}};
    case GrupoComissao:
        return {{QStringLiteral("Tabela de Comissão"), "LK_COMISSAO"},
                {QStringLiteral("Vendedor"), "LK_VENDEDOR_NOME"},
                {QStringLiteral("Cred. Fat. Vend."), "ST_CREDITO_FAT"},
                {QStringLiteral("Supervisor"), "LK_SUPERVISOR"},
                {QStringLiteral("Comissão Sup."), "PO_COMISS_SUPER", T::Valor},
                {QStringLiteral("Pg Adic. Sup."), "ST_COMIISAO_AD2"},
                {QStringLiteral("Cred. Fat. Sup."), "ST_CREDITO_FAT2"},
                {QStringLiteral("Comissionado 3"), "LK_COMISSIONADO3"},
                {QStringLiteral("Comissão 3"), "PO_COMISSAO3", T::Valor},
                {QStringLiteral("Pg Adic. 3"), "ST_COMIISAO_AD3"},
                {QStringLiteral("Cred. Fat. 3"), "ST_CREDITO_FAT3"},
                {QStringLiteral("Comissionado 4"), "LK_COMISSIONADO4"},
                {QStringLiteral("Comissão 4"), "PO_COMISSAO4", T::Valor},
                {QStringLiteral("Pg Adic. 4"), "ST_COMIISAO_AD4"},
                {QStringLiteral("Cred. Fat. 4"), "ST_CREDITO_FAT4"},
                {QStringLiteral("Comissionado 5"), "LK_COMISSIONADO5"},
                {QStringLiteral("Comissão 5"), "PO_COMISSAO5", T::Valor},
                {QStringLiteral("Pg Adic. 5"), "ST_COMIISAO_AD5"},
                {QStringLiteral("Cred. Fat. 5"), "ST_CREDITO_FAT5"}};
    case GrupoComercio:
        return {{QStringLiteral("Nossa Zodurad"), "LK_EMPRESA"},         {QStringLiteral("Natureza de Operação"), "LK_NAT_OPERACAO"},
                {QStringLiteral("Tipo de Frete"), "LK_TP_FRETE"},        {QStringLiteral("Transportadora"), "LK_TRANSPORTADORA"},
                {categoria("VENDEDOR"), "LK_VENDEDOR"},                  {QStringLiteral("Tabela de Preço"), "LK_TABELA_PRECO"},
                {QStringLiteral("Plano de Pagto"), "LK_PLANO_PAGTO"},    {QStringLiteral("Conta p/ Cobrança"), "LK_CONTA"},
                {QStringLiteral("Forma de Pagto"), "LK_TP_PAGTO"}};
    case GrupoServicos:
        return {{QStringLiteral("Serviços"), "LK_SERVICO"},
                {QStringLiteral("Qtde Unit."), "QT_SERVICO", T::Numero},
                {QStringLiteral("Valor Unit."), "VL_UNITARIO", T::Valor}};
    case GrupoFinanceiro:
        return {{QStringLiteral("Motivo do Movimento"), "LK_MOTIVO_FINANC"},
                {QStringLiteral("Dia Vencto"), "DIA_VENCIMENTO"},
                {QStringLiteral("Valor Documento"), "VL_DOCUMENTO", T::ValorPositivo}};
    case GrupoAvaliacao:
        return {{avaliacoes.value(0), "VL_AVALIACAO_1", T::Inteiro},
                {avaliacoes.value(1), "VL_AVALIACAO_2", T::Inteiro},
                {avaliacoes.value(2), "VL_AVALIACAO_3", T::Inteiro},
                {avaliacoes.value(3), "VL_AVALIACAO_GERAL", T::Inteiro}};
    default: return {};
    }
}

// A name looked up by a key of the person, only when the key is not 0.
QString juncaoPersonalizada(const char* tabela, const char* alias, const char* chave, const char* coluna)
{
    return QStringLiteral(" left join %1 %2 on %2.%3 = pe.%4 and pe.%4 <> 0")
        .arg(QLatin1String(tabela), QLatin1String(alias), QLatin1String(chave), QLatin1String(coluna));
}

QString sqlPessoasPersonalizada(const QString& condicao)
{
    return QStringLiteral(
               "select pe.*, st.ds_st_pessoa as lk_st_pessoa, ec.ds_estado_civil as lk_estado_civil, rv.nm_regiao_venda as lk_regiao,"
               " atv.nm_atividade as lk_atividade, pot.ds_potencial as lk_potencial, ge.nm_grupo_empresa as lk_grupo,"
               " sc.ds_st_credito as lk_st_credito, cv.nm_comissao_vendedor as lk_comissao, ven.nm_pessoa as lk_vendedor_nome,"
               " ven.nm_pesquisa as lk_vendedor, sup.nm_pesquisa as lk_supervisor, c3.nm_pesquisa as lk_comissionado3,"
               " c4.nm_pesquisa as lk_comissionado4, c5.nm_pesquisa as lk_comissionado5, emp.nm_pesquisa as lk_empresa,"
               " nat.nm_natureza_interno as lk_nat_operacao, fr.ds_tp_frete as lk_tp_frete,"
               " tra.nm_pesquisa as lk_transportadora, tp.ds_tabela_preco as lk_tabela_preco,"
               " pp.nm_plano_pagto as lk_plano_pagto, cta.nm_conta as lk_conta, fpg.ds_tp_pagto as lk_tp_pagto,"
               " srv.nm_servico as lk_servico, mf.ds_motivo_financ as lk_motivo_financ"
               " from cad_pessoa pe")
           + juncaoPersonalizada("tab_st_pessoa", "st", "id_st_pessoa", "id_st_pessoa")
           + juncaoPersonalizada("tab_regiao_venda", "rv", "id_regiao_venda", "id_regiao_venda")
           + juncaoPersonalizada("tab_atividade", "atv", "id_atividade", "id_atividade")
           + juncaoPersonalizada("fix_potencial", "pot", "id_potencial", "id_potencial")
           + juncaoPersonalizada("tab_grupo_empresa", "ge", "id_grupo_empresa", "id_grupo_empresa")
           + juncaoPersonalizada("fix_st_credito", "sc", "id_st_credito", "id_st_credito")
           + juncaoPersonalizada("tab_comissao_vendedor", "cv", "id_comissao_vendedor", "id_comissao_vendedor")
           + juncaoPersonalizada("cad_pessoa", "ven", "id_pessoa", "id_vendedor")
           + juncaoPersonalizada("cad_pessoa", "sup", "id_pessoa", "id_representante")
           + juncaoPersonalizada("cad_pessoa", "c3", "id_pessoa", "id_comissionado3")
           + juncaoPersonalizada("cad_pessoa", "c4", "id_pessoa", "id_comissionado4")
           + juncaoPersonalizada("cad_pessoa", "c5", "id_pessoa", "id_comissionado5")
           + juncaoPersonalizada("cad_pessoa", "emp", "id_pessoa", "id_empresa")
           + juncaoPersonalizada("tab_nat_operacao", "nat", "id_nat_operacao", "id_nat_operacao")
           + juncaoPersonalizada("fix_tp_frete", "fr", "id_tp_frete", "id_tp_frete")
           + juncaoPersonalizada("fix_estado_civil", "ec", "id_estado_civil", "id_estado_civil")
           + juncaoPersonalizada("cad_pessoa", "tra", "id_pessoa", "id_transportadora")
           + juncaoPersonalizada("tab_tabela_preco", "tp", "id_tabela_preco", "id_tabela_preco")
           + juncaoPersonalizada("tab_plano_pagto", "pp", "id_plano_pagto", "id_plano_pagto")
           + juncaoPersonalizada("cad_conta", "cta", "id_conta", "id_conta")
           + juncaoPersonalizada("fix_tp_pagto", "fpg", "id_tp_pagto", "id_tp_pagto")
           + juncaoPersonalizada("tab_servico", "srv", "id_servico", "id_servico")
           + juncaoPersonalizada("tab_motivo_financ", "mf", "id_motivo_financ", "id_motivo_financ")
           + QStringLiteral(" where 0=0") + condicao + QStringLiteral(" order by pe.nm_pesquisa, pe.id_pessoa");
}

// The rows of a satellite group of every person of the set, already read
// into cells: one statement.
QHash<int, QList<Celulas>> leSateliteGrupoPersonalizada(Transaction& tr, const QString& sql,
                                                        const QList<ColunaPersonalizada>& colunas)
{
    QHash<int, QList<Celulas>> linhas;
    for (Rows r = platform::db::stream(tr, sql); !r.eof(); r.next()) {
        Celulas celulas;
        for (const ColunaPersonalizada& c : colunas)
            celulas << leCelulaPersonalizada(r, c);
        linhas[r["ID_PESSOA"].asInteger()] << celulas;
    }
    return linhas;
}

}  // namespace

QStringList TitulosAvaliacaoPessoa(Transaction& tr)
{
    QStringList titulos{QStringLiteral("Avaliação 1"), QStringLiteral("Avaliação 2"), QStringLiteral("Avaliação 3"),
                        QStringLiteral("Potencial de Venda")};
    Rows r = platform::db::firstRow(tr, QStringLiteral("select nm_avaliacao_1, nm_avaliacao_2, nm_avaliacao_3,"
                                                       " nm_avaliacao_geral from tab_parametro where id_parametro = 1"));
    if (!r.eof())
        for (int i = 0; i < 4; ++i)
            if (!r[i].asString().trimmed().isEmpty())
                titulos[i] = r[i].asString().trimmed();
    return titulos;
}

QStringList TitulosPlanilhaPersonalizada(Transaction& tr, const GruposPersonalizada& grupos)
{
    const QStringList avaliacoes = TitulosAvaliacaoPessoa(tr);
    QStringList titulos;
    for (const ColunaPersonalizada& c : colunasFixasPersonalizada())
        titulos << c.titulo;
    for (int g = 0; g < QtdeGruposPersonalizada; ++g)
        if (grupos[size_t(g)])
            for (const ColunaPersonalizada& c : colunasGrupoPersonalizada(g, avaliacoes))
                titulos << c.titulo;
    return titulos;
}

int GeraPlanilhaPersonalizada(Transaction& tr, const QString& caminho, const ConjuntoExportacao& conjunto,
                              const GruposPersonalizada& grupos, const ProgressoPlanilha& progresso)
{
    const QString pasta = QFileInfo(caminho).absolutePath();
    if (!QDir().mkpath(pasta))
        ui::refuse(QStringLiteral("Não pode ser Criado o Diretório ") + QDir::toNativeSeparators(pasta), ui::Icon::Error);
    // A workbook open in the spreadsheet program cannot be created again.
    if (shared::workbookInUse(caminho))
        ui::refuse(mensagemArquivoNaoCriado(), ui::Icon::Error);
    const QString condicao = CondicaoConjuntoExportacao(conjunto);
    const int total = platform::db::scalarOr<int>(
        tr, QStringLiteral("select count(*) from cad_pessoa pe where 0=0") + condicao, {}, 0);
    if (total == 0)
        ui::refuse(QStringLiteral("Nenhum Registro Encontrado"), ui::Icon::Warning);

    const QStringList avaliacoes = TitulosAvaliacaoPessoa(tr);
    const QList<ColunaPersonalizada> fixas = colunasFixasPersonalizada();
    const bool contatos = grupos[GrupoContatos];
    const bool enderecos = grupos[GrupoEnderecos];
    QHash<int, QList<Celulas>> linhasContatos, linhasEnderecos;
    if (contatos)
        linhasContatos = leSateliteGrupoPersonalizada(
            tr,
            QStringLiteral("select cp.*, tc.ds_tp_contato as lk_tp_contato from cad_contato_pessoa cp"
                           " join cad_pessoa pe on pe.id_pessoa = cp.id_pessoa"
                           " left join fix_tp_contato tc on tc.id_tp_contato = cp.id_tp_contato where 0=0")
                + condicao + QStringLiteral(" order by cp.id_pessoa, cp.id_contato_pessoa"),
            colunasGrupoPersonalizada(GrupoContatos, avaliacoes));
    if (enderecos)
        linhasEnderecos = leSateliteGrupoPersonalizada(
            tr,
            QStringLiteral("select ep.*, c.nm_cidade as lk_cidade, c.sg_estado as lk_estado, pr.nm_cidade as lk_praca"
                           " from cad_end_pessoa ep join cad_pessoa pe on pe.id_pessoa = ep.id_pessoa"
                           " left join tab_cidade c on c.id_cidade = ep.id_cidade"
                           " left join tab_cidade pr on pr.id_cidade = ep.id_praca_pagto and ep.id_praca_pagto <> 0"
                           " where 0=0")
                + condicao + QStringLiteral(" order by ep.id_pessoa, ep.id_end_pessoa"),
            colunasGrupoPersonalizada(GrupoEnderecos, avaliacoes));

    wb::Writer arquivo(caminho);
    wb::Sheet& planilha = arquivo.addSheet(QStringLiteral("Pessoas"));
    static const wb::CellFormat negrito{QString(), true};
    const QStringList titulos = TitulosPlanilhaPersonalizada(tr, grupos);
    for (int c = 0; c < titulos.size(); ++c)
        planilha.writeText(0, c, titulos[c], negrito);

    int linha = 1;
    int feitos = 0;
    for (Rows r = platform::db::stream(tr, sqlPessoasPersonalizada(condicao)); !r.eof(); r.next()) {
        const int idPessoa = r["ID_PESSOA"].asInteger();
        Celulas basicos;
        for (const ColunaPersonalizada& c : fixas)
            basicos << leCelulaPersonalizada(r, c);
        const QList<Celulas> listaContatos = linhasContatos.value(idPessoa);
        const QList<Celulas> listaEnderecos = linhasEnderecos.value(idPessoa);
        int linhasPessoa = 1;
        if (contatos)
            linhasPessoa = std::max(linhasPessoa, int(listaContatos.size()));
        if (enderecos)
            linhasPessoa = std::max(linhasPessoa, int(listaEnderecos.size()));
        for (int l = 0; l < linhasPessoa; ++l)
            for (int c = 0; c < basicos.size(); ++c)
                escreveCelulaPersonalizada(planilha, linha + l, c, basicos[c], true);
        int coluna = int(fixas.size());
        for (int g = 0; g < QtdeGruposPersonalizada; ++g) {
            if (!grupos[size_t(g)])
                continue;
            const QList<ColunaPersonalizada> colunas = colunasGrupoPersonalizada(g, avaliacoes);
            if (g == GrupoContatos || g == GrupoEnderecos) {
                const QList<Celulas>& satelites = g == GrupoContatos ? listaContatos : listaEnderecos;
                for (int l = 0; l < satelites.size(); ++l)
                    for (int c = 0; c < satelites[l].size(); ++c)
                        escreveCelulaPersonalizada(planilha, linha + l, coluna + c, satelites[l][c], true);
            } else {
                for (int c = 0; c < colunas.size(); ++c)
                    escreveCelulaPersonalizada(planilha, linha, coluna + c, leCelulaPersonalizada(r, colunas[c]), true);
            }
            coluna += int(colunas.size());
        }
        linha += linhasPessoa;
        ++feitos;
        if (progresso)
            progresso(feitos, total);
    }
    planilha.fitColumns();
    try {
        arquivo.close();
    } catch (const wb::WorkbookError&) {
        // Closing is where the file is created.
        ui::refuse(mensagemArquivoNaoCriado(), ui::Icon::Error);
    }
    return feitos;
}

}  // namespace people
