#include "people/UnPlanilhaPessoas.h"

#include "platform/core/Messages.h"
#include "platform/workbook/Workbook.h"
#include "shared/UnTexto.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <array>
#include <optional>

namespace wb = platform::workbook;
namespace ui = platform::ui;
using platform::db::Transaction;

namespace people {

namespace {

constexpr int kContatosPlanilha = 5;

struct ContatoPlanilha {
    QString nome, fone, email;
    QDate nascimento;
};

// Billing, delivery and collection blocks of one person.
using EnderecosPessoa = std::array<std::optional<EnderecoPlanilha>, 3>;

const wb::CellFormat& formatoTitulo()
{
    static const wb::CellFormat f{QString(), true};
    return f;
}

const wb::CellFormat& formatoMoedaPlanilha()
{
    static const wb::CellFormat f{wb::maskFormatCode(QStringLiteral("R$ #.##0,00;\\(R$ #.##0,00\\)")), false};
    return f;
}

// The contacts of the set, the first five of each person in the flag order
// (the financial contact first): one statement.
QHash<int, QList<ContatoPlanilha>> leContatosPlanilha(Transaction& tr, const QString& condicao)
{
    QHash<int, QList<ContatoPlanilha>> contatos;
    const QString sql =
        QStringLiteral("select ccp.id_pessoa, ccp.nm_contato, ccp.no_fone, ccp.nm_e_mail, ccp.dt_nascimento"
                       " from cad_contato_pessoa ccp join cad_pessoa pe on pe.id_pessoa = ccp.id_pessoa where 0=0")
        + condicao
        + QStringLiteral(" order by ccp.id_pessoa, ccp.st_contato_cobranca desc, ccp.st_contato_comercial desc,"
                         " ccp.st_fone_principal desc, ccp.st_fax_principal desc,"
                         " ccp.st_email_principal desc, ccp.st_email_nfe desc, ccp.id_contato_pessoa");
    for (platform::db::Rows r = platform::db::stream(tr, sql); !r.eof(); r.next()) {
        QList<ContatoPlanilha>& lista = contatos[r[0].asInteger()];
        if (lista.size() >= kContatosPlanilha)
            continue;
        lista << ContatoPlanilha{r[1].asString(), r[2].asString(), r[3].asString(), r[4].isNull() ? QDate() : r[4].asDate()};
    }
    return contatos;
}

// The first billing, delivery and collection address of each person of the
// set whose city, state and country exist: one statement.
QHash<int, EnderecosPessoa> leEnderecosPlanilha(Transaction& tr, const QString& condicao)
{
    QHash<int, EnderecosPessoa> enderecos;
    const QString sql =
        QStringLiteral("select cep.id_pessoa, cep.st_fatura, cep.st_entrega, cep.st_cobranca, cep.nm_logradouro, cep.ds_numero,"
                       " cep.ds_complemento, cep.nm_bairro, cep.no_cep, c.nm_cidade, c.sg_estado, pa.nm_pais,"
                       " pp.nm_cidade as praca_pagto"
                       " from cad_end_pessoa cep"
                       " join cad_pessoa pe on pe.id_pessoa = cep.id_pessoa"
                       " join tab_cidade c on c.id_cidade = cep.id_cidade"
                       " join tab_estado es on es.sg_estado = c.sg_estado"
                       " join tab_pais pa on pa.id_pais = es.id_pais"
                       " left join tab_cidade pp on pp.id_cidade = cep.id_praca_pagto"
                       " where (cep.st_fatura = 'S' or cep.st_entrega = 'S' or cep.st_cobranca = 'S')")
        + condicao + QStringLiteral(" order by cep.id_pessoa, cep.id_end_pessoa");
    for (platform::db::Rows r = platform::db::stream(tr, sql); !r.eof(); r.next()) {
        EnderecosPessoa& blocos = enderecos[r[0].asInteger()];
        const EnderecoPlanilha e{r[4].asString(), r[5].asString(), r[6].asString(), r[7].asString(), r[8].asString().trimmed(),
                                 r[9].asString(),  r[10].asString().trimmed(), r[11].asString(), r[12].asString()};
        for (int bloco = 0; bloco < 3; ++bloco)
            if (!blocos[size_t(bloco)] && r[1 + bloco].asString().trimmed() == QLatin1String("S"))
                blocos[size_t(bloco)] = e;
    }
    return enderecos;
}

// The person statement: the set in nm_pesquisa order with the names of its
// activity, regions, seller, financial group, price table and carrier.
QString sqlPessoasPlanilha(const QString& condicao)
{
    return QStringLiteral(
               "select pe.id_pessoa, pe.tp_pessoa, pe.nm_pessoa, pe.nm_pesquisa, pe.cd_pessoa,"
               " pe.ct_cliente, pe.ct_fornecedor, pe.ct_fabrica, pe.ct_empresa, pe.ct_outros, pe.ct_transport,"
               " pe.ct_funcionario, pe.ct_represent, pe.ct_outros_2, pe.ct_outros_3, pe.ct_outros_4, pe.ct_outros_5,"
               " pe.ct_outros_6, pe.ct_outros_7, pe.ct_outros_8, pe.ct_outros_9,"
               " pe.no_cnpj_cpf, pe.no_ie_rg, pe.no_nire, pe.no_insc_municipal, pe.cd_produtor, pe.ct_tributacao_icms,"
               " pe.ct_categoria, pe.cd_contabil, pe.nm_web_site, pe.dt_cadastro, pe.st_ativo_inativo,"
               " a.nm_atividade, r1.nm_regiao_venda as nm_regiao_1, r2.nm_regiao_venda as nm_regiao_2,"
               " ve.no_cnpj_cpf as cnpj_vendedor, ve.nm_pessoa as nm_vendedor, g.nm_grupo_empresa, t.ds_tabela_preco,"
               " tr.no_cnpj_cpf as cnpj_transportador, tr.nm_pessoa as nm_transportador, pe.id_st_credito,"
               " pe.tx_restricao, pe.tx_obs_pessoa, pe.vl_saldo"
               " from cad_pessoa pe"
               " left join tab_atividade a on a.id_atividade = pe.id_atividade"
               " left join tab_regiao_venda r1 on r1.id_regiao_venda = pe.id_regiao_venda"
               " left join tab_regiao_venda r2 on r2.id_regiao_venda = pe.id_regiao_venda2"
               " left join cad_pessoa ve on ve.id_pessoa = pe.id_vendedor"
               " left join tab_grupo_empresa g on g.id_grupo_empresa = pe.id_grupo_empresa"
               " left join tab_tabela_preco t on t.id_tabela_preco = pe.id_tabela_preco"
               " left join cad_pessoa tr on tr.id_pessoa = pe.id_transportadora"
               " where 0=0")
           + condicao + QStringLiteral(" order by pe.nm_pesquisa");
}

}  // namespace

QString CondicaoConjuntoExportacao(const ConjuntoExportacao& conjunto)
{
    QString condicao;
    if (!conjunto.usuarioRH)
        condicao += QStringLiteral(" and pe.ct_funcionario = 'N'");
    if (conjunto.apenasSelecionados)
        condicao += QStringLiteral(" and pe.st_selecionado = 'S'");
    return condicao;
}

const QStringList& TitulosPlanilhaPadrao()
{
    static const QStringList titulos = [] {
        QStringList t{
            QStringLiteral("Tipo de Pessoa (F/J)"), QStringLiteral("Nome Completo / Razão Social"),
            QStringLiteral("Nome Reduzido / Nome Fantasia"), QStringLiteral("Código Interno"), QStringLiteral("Cliente (S/N)"),
            QStringLiteral("Fornecedor (S/N)"), QStringLiteral("Fabricante (S/N)"), QStringLiteral("Nossa Zodurad (S/N)"),
            QStringLiteral("Motorista"), QStringLiteral("Transportadora (S/N)"), QStringLiteral("Funcionário (S/N)"),
            QStringLiteral("Vendedor (S/N)")};
        for (int i = 1; i <= 8; ++i)
            t << QStringLiteral("Seguimento %1").arg(i);
        t << QStringLiteral("CPF / CNPJ") << QStringLiteral("RG / Inscrição Estadual") << QStringLiteral("NIRE")
          << QStringLiteral("Inscrição Municipal") << QStringLiteral("Inscrição Produtor Rural")
          << QStringLiteral("Contribuinte ICMS (S/N)") << QStringLiteral("Uso dos Produtos (R/C/I)")
          << QStringLiteral("Código Contábil") << QStringLiteral("Site na Internet") << QStringLiteral("Data cadastramento")
          << QStringLiteral("Ativo (S/N)");
        for (int i = 1; i <= kContatosPlanilha; ++i)
            t << QStringLiteral("Nome Contato %1").arg(i) << QStringLiteral("Fone contato %1").arg(i)
              << QStringLiteral("Email contato %1").arg(i) << QStringLiteral("Nascimento contato %1").arg(i);
        t << QStringLiteral("Logradouro Endereço 1 (faturamento)") << QStringLiteral("Nº Endereço 1")
          << QStringLiteral("Complemento Endereço 1") << QStringLiteral("Bairro Endereço 1") << QStringLiteral("CEP Endereço 1")
          << QStringLiteral("Cidade Endereço 1") << QStringLiteral("Estado Endereço 1") << QStringLiteral("País Endereço 1")
          << QStringLiteral("Praça Pagamento 1");
        t << QStringLiteral("Logradouro Endereço 2 (entrega)") << QStringLiteral("Nº Endereço 2")
          << QStringLiteral("Complemento Endereço 2") << QStringLiteral("Bairro Endereço 2") << QStringLiteral("CEP Endereço 2")
          << QStringLiteral("Cidade Endereço 2") << QStringLiteral("Estado Endereço 2") << QStringLiteral("País endereço 2")
          << QStringLiteral("Praça Pagamento 2");
        t << QStringLiteral("Logadouro Endereço 3 (cobrança)") << QStringLiteral("Nº do Endereço 3")
          << QStringLiteral("Complemento Endereço 3") << QStringLiteral("Bairro Endereço 3") << QStringLiteral("CEP Endereço 3")
          << QStringLiteral("Cidade Endereço 3") << QStringLiteral("Estado Endereço 3") << QStringLiteral("País endereço 3")
          << QStringLiteral("Praça Pagamento 3");
        t << QStringLiteral("Ramo Atividade Pessoa") << QStringLiteral("Região 1") << QStringLiteral("Região 2")
          << QStringLiteral("CPF/CNPJ Vendedor que atende") << QStringLiteral("Nome Vendedor que atende")
          << QStringLiteral("Grupo Financeiro") << QStringLiteral("Nome Tabela Preço") << QStringLiteral("CPF/CNPJ Transportador")
          << QStringLiteral("Nome Transportado") << QStringLiteral("Situação Crédito (1/2/3)")
          << QStringLiteral("Motivo Restrição Crédito") << QStringLiteral("Informações Complementares")
          << QStringLiteral("Valor do Limite de Crédito");
        return t;
    }();
    return titulos;
}

void EscreveEnderecoPessoa(wb::Sheet& planilha, int linha, int& coluna, const EnderecoPlanilha* e)
{
    if (e)
        for (const QString* valor : {&e->logradouro, &e->numero, &e->complemento, &e->bairro, &e->cep, &e->cidade, &e->estado,
                                     &e->pais, &e->pracaPagto})
            planilha.writeText(linha, coluna++, *valor);
    else
        coluna += 9;
}

int GeraPlanilhaPadrao(Transaction& tr, const QString& caminho, const ConjuntoExportacao& conjunto,
                       const ProgressoPlanilha& progresso)
{
    const QString pasta = QFileInfo(caminho).absolutePath();
    if (!QDir().mkpath(pasta))
        ui::refuse(QStringLiteral("Não pode ser Criado o Diretório ") + QDir::toNativeSeparators(pasta), ui::Icon::Error);

    const QString condicao = CondicaoConjuntoExportacao(conjunto);
    // The rows first: no person, no file.
    const int total = platform::db::scalarOr<int>(
        tr, QStringLiteral("select count(*) from cad_pessoa pe where 0=0") + condicao, {}, 0);
    if (total == 0)
        ui::refuse(QStringLiteral("Nenhum Registro Encontrado"), ui::Icon::Warning);
    const QHash<int, QList<ContatoPlanilha>> contatos = leContatosPlanilha(tr, condicao);
    const QHash<int, EnderecosPessoa> enderecos = leEnderecosPlanilha(tr, condicao);

    wb::Writer arquivo(caminho);
    wb::Sheet& planilha = arquivo.addSheet();
    const QStringList& titulos = TitulosPlanilhaPadrao();
    for (int c = 0; c < titulos.size(); ++c)
        planilha.writeText(0, c, titulos[c], formatoTitulo());

    int linha = 1;
    for (platform::db::Rows r = platform::db::stream(tr, sqlPessoasPlanilha(condicao)); !r.eof(); r.next(), ++linha) {
        int coluna = 0;
        auto texto = [&](const char* campo) { planilha.writeText(linha, coluna++, r[campo].asString()); };
        auto data = [&](const QDate& valor) {
            if (valor.isValid())
                planilha.writeDate(linha, coluna, valor);
            ++coluna;
        };
        // 1-31: identity, categories, documents (codes and documents as text cells)
        for (const char* campo : {"TP_PESSOA", "NM_PESSOA", "NM_PESQUISA", "CD_PESSOA", "CT_CLIENTE", "CT_FORNECEDOR",
                                  "CT_FABRICA", "CT_EMPRESA", "CT_OUTROS", "CT_TRANSPORT", "CT_FUNCIONARIO", "CT_REPRESENT",
                                  "CT_OUTROS_2", "CT_OUTROS_3", "CT_OUTROS_4", "CT_OUTROS_5", "CT_OUTROS_6", "CT_OUTROS_7",
                                  "CT_OUTROS_8", "CT_OUTROS_9"})
            texto(campo);
        planilha.writeText(linha, coluna++, FormataCNPJCPF(r["NO_CNPJ_CPF"].asString().trimmed()));
        for (const char* campo : {"NO_IE_RG", "NO_NIRE", "NO_INSC_MUNICIPAL", "CD_PRODUTOR", "CT_TRIBUTACAO_ICMS", "CT_CATEGORIA",
                                  "CD_CONTABIL", "NM_WEB_SITE"})
            texto(campo);
        data(r["DT_CADASTRO"].isNull() ? QDate() : r["DT_CADASTRO"].asDate());
        texto("ST_ATIVO_INATIVO");
        // 32-51: five contacts
        const int idPessoa = r["ID_PESSOA"].asInteger();
        const QList<ContatoPlanilha> lista = contatos.value(idPessoa);
        for (int i = 0; i < kContatosPlanilha; ++i) {
            if (i >= lista.size()) {
                coluna += 4;
                continue;
            }
            const ContatoPlanilha& c = lista[i];
            planilha.writeText(linha, coluna++, c.nome);
            planilha.writeText(linha, coluna++, c.fone);
            planilha.writeText(linha, coluna++, c.email);
            data(c.nascimento);
        }
        // 52-78: billing, delivery, collection
        const EnderecosPessoa blocos = enderecos.value(idPessoa);
        for (const auto& bloco : blocos)
            EscreveEnderecoPessoa(planilha, linha, coluna, bloco ? &*bloco : nullptr);
        // 79-91: sales data and credit
        for (const char* campo : {"NM_ATIVIDADE", "NM_REGIAO_1", "NM_REGIAO_2"})
            texto(campo);
        planilha.writeText(linha, coluna++, FormataCNPJCPF(r["CNPJ_VENDEDOR"].asString().trimmed()));
        for (const char* campo : {"NM_VENDEDOR", "NM_GRUPO_EMPRESA", "DS_TABELA_PRECO"})
            texto(campo);
        planilha.writeText(linha, coluna++, FormataCNPJCPF(r["CNPJ_TRANSPORTADOR"].asString().trimmed()));
        texto("NM_TRANSPORTADOR");
        if (!r["ID_ST_CREDITO"].isNull())
            planilha.writeNumber(linha, coluna, r["ID_ST_CREDITO"].asInteger());
        ++coluna;
        texto("TX_RESTRICAO");
        texto("TX_OBS_PESSOA");
        if (!r["VL_SALDO"].isNull())
            planilha.writeDecimal(linha, coluna, r["VL_SALDO"].asDecimal(), formatoMoedaPlanilha());
        if (progresso)
            progresso(linha, total);
    }
    planilha.fitColumns();
    try {
        arquivo.close();
    } catch (const wb::WorkbookError&) {
        ui::refuse(QStringLiteral("O sistema não conseguiu criar o arquivo indicado. Caso este arquivo já esteja aberto, precisa "
                                  "ser fechado. Caso o Excel não esteja instalado neste computador, faça a instalação."),
                   ui::Icon::Error);
    }
    return linha - 1;
}

}  // namespace people
