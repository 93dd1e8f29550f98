/*
 * Writes the people workbook from three queries that share one filter and one parameter. Contacts
 * and addresses are read first into hashes keyed by person, already cut to the slots the sheet
 * has. The main query then runs once, and each of its rows is completed from the hashes, which
 * avoids a query per person. Hashes are needed because the details arrive by person key while the
 * people arrive by name.
 */
#include "integrations/UnPlanilhaPessoasDiaria.h"

#include "platform/db/Sql.h"
#include "platform/workbook/Workbook.h"

#include <QHash>
#include <vector>

namespace integrations {

namespace {

using platform::db::Rows;
using C = CelulaDiaria;

// Unlike the other daily workbooks, the column number is stored with the expression, because the
// table jumps from 29 to 77 to leave room for contacts and addresses. The number is 1-based.
struct ColunaPessoa {
    int coluna;
    const char* expressao;
    CelulaDiaria tipo;
};

// The person's own columns and the names behind its keys, by column.
const ColunaPessoa kColunasPessoa[] = {
    {1, "pe.tp_pessoa", C::Texto},
    {2, "pe.nm_pessoa", C::Texto},
    {3, "pe.nm_pesquisa", C::Texto},
    {4, "pe.cd_pessoa", C::Apostrofo},
    {5, "pe.ct_cliente", C::Texto},
    {6, "pe.ct_fornecedor", C::Texto},
    {7, "pe.ct_fabrica", C::Texto},
    {8, "pe.ct_transport", C::Texto},
    {9, "pe.ct_empresa", C::Texto},
    {10, "pe.ct_funcionario", C::Texto},
    {11, "pe.ct_represent", C::Texto},
    {12, "pe.ct_outros", C::Texto},
    {13, "pe.ct_outros_2", C::Texto},
    {14, "pe.ct_outros_3", C::Texto},
    {15, "pe.ct_outros_4", C::Texto},
    {16, "pe.ct_outros_5", C::Texto},
    {17, "pe.ct_outros_6", C::Texto},
    {18, "pe.ct_outros_7", C::Texto},
    {19, "pe.ct_outros_8", C::Texto},
    {20, "pe.ct_outros_9", C::Texto},
    {21, "pe.no_cnpj_cpf", C::Apostrofo},
    {22, "pe.no_ie_rg", C::Apostrofo},
    {23, "pe.no_nire", C::Apostrofo},
    {24, "pe.no_insc_municipal", C::Apostrofo},
    {25, "pe.cd_produtor", C::Apostrofo},
    {26, "pe.cd_contabil", C::Apostrofo},
    {27, "pe.nm_web_site", C::Texto},
    {28, "pe.dt_cadastro", C::DataTexto},
    {29, "pe.st_ativo_inativo", C::Texto},
    {77, "ta.nm_atividade", C::Texto},
    {78, "trv.nm_regiao_venda", C::Texto},
    {79, "case when pe.ct_categoria = 'R' then 'S' else 'N' end", C::Texto},
    {80, "ven.cd_pessoa", C::Apostrofo},
    {81, "rep.cd_pessoa", C::Apostrofo},
    {82, "usi.nm_acesso", C::Texto},
    {83, "pe.dh_log_inc", C::DataHoraTexto},
    {84, "usa.nm_acesso", C::Texto},
    {85, "pe.dh_log", C::DataHoraTexto},
    {86, "tge.nm_grupo_empresa", C::Texto},
    {87, "ttp.ds_tabela_preco", C::Texto},
    {88, "tra.cd_pessoa", C::Apostrofo},
    {89, "cco.nm_conta", C::Texto},
    {90, "pe.id_st_credito", C::Texto},
    {91, "pe.tx_restricao", C::Texto},
    {92, "pe.tx_complementar", C::Texto},
    {93, "pe.vl_limite_credito", C::Valor},
};

// Shared by the three queries, so each must give cad_pessoa the alias pe. A null in one of the two
// stamps doesn't exclude the person, as the other can still satisfy the or; with both null the
// person is left out.
const QString kFiltroPessoaDiaria =
    QStringLiteral(" where (pe.dh_log_inc > :inicio or pe.dh_log > :inicio)");

struct ContatoDiario {
    QString nome, fone, email;
    QDate nascimento;
};

// Follows the select order of the address query: street, number, complement, district, postal
// code, city, state, country, and the city of the place of payment.
struct EnderecoDiario {
    QString campos[9];
};

// These limits protect the layout. Five contacts of four columns fill 30 to 49, and three
// addresses of nine fill 50 to 76, right up to column 77 of the table. One more of either would
// write over the block that follows.
constexpr int kContatosPessoa = 5;
constexpr int kEnderecosPessoa = 3;

}  // namespace

int GeraPlanilhaPessoas(platform::db::Transaction& tr, const FiltroExportacao& filtro, const QString& caminho,
                        const ProgressoPlanilha& progresso)
{
    QDateTime inicio = filtro.inicio;
    // Drops seconds and milliseconds from a copy of the start. As the filter compares with a
    // strict >, a start of 14:30:45 becomes 14:30:00 and a change made at 14:30:20 is still
    // exported, while one at exactly 14:30:00 is not.
    inicio.setTime(QTime(inicio.time().hour(), inicio.time().minute()));
    const platform::db::Params parametros{{QStringLiteral("inicio"), inicio}};

    // The contacts and addresses of the people of the window, by person, in
    // the order they fill the slots.
    QHash<int, std::vector<ContatoDiario>> contatos;
    for (Rows r = platform::db::stream(tr,
                                       QStringLiteral("select ccp.id_pessoa, ccp.nm_contato, ccp.no_fone, ccp.nm_e_mail, ccp.dt_nascimento"
                                                      " from cad_contato_pessoa ccp join cad_pessoa pe on pe.id_pessoa = ccp.id_pessoa")
                                           + kFiltroPessoaDiaria
                                           + QStringLiteral(" order by ccp.id_pessoa, ccp.st_fone_principal desc, ccp.id_contato_pessoa"),
                                       parametros);
         !r.eof(); r.next()) {
        // Rows past the fifth for a person are read and ignored, so the query's order decides who
        // gets a slot: st_fone_principal descending, then the lowest contact key.
        auto& lista = contatos[r[0].asInteger()];
        if (lista.size() < kContatosPessoa)
            lista.push_back({r[1].asString(), r[2].asString(), r[3].asString(), r[4].isNull() ? QDate() : r[4].asDate()});
    }
    QHash<int, std::vector<EnderecoDiario>> enderecos;
    // The country is reached through city and state, so an address without a city has no state or
    // country either; the left joins still keep it. Sorting by st_fatura descending puts the
    // preferred address in the first slot.
    for (Rows r = platform::db::stream(
             tr,
             QStringLiteral("select cep.id_pessoa, cep.nm_logradouro, cep.ds_numero, cep.ds_complemento, cep.nm_bairro, cep.no_cep,"
                            " tc.nm_cidade, tc.sg_estado, tp.nm_pais, tcp.nm_cidade as praca_pagto"
                            " from cad_end_pessoa cep join cad_pessoa pe on pe.id_pessoa = cep.id_pessoa"
                            " left join tab_cidade tc on tc.id_cidade = cep.id_cidade"
                            " left join tab_estado te on te.sg_estado = tc.sg_estado"
                            " left join tab_pais tp on tp.id_pais = te.id_pais"
                            " left join tab_cidade tcp on tcp.id_cidade = cep.id_praca_pagto")
                 + kFiltroPessoaDiaria + QStringLiteral(" order by cep.id_pessoa, cep.st_fatura desc, cep.id_end_pessoa"),
             parametros);
         !r.eof(); r.next()) {
        auto& lista = enderecos[r[0].asInteger()];
        if (lista.size() >= kEnderecosPessoa)
            continue;
        EnderecoDiario e;
        // r[0] is the person's key, so the fields are read from r[1] to r[9] into positions 0 to
        // 8.
        for (int i = 0; i < 9; ++i)
            e.campos[i] = r[i + 1].asString();
        lista.push_back(e);
    }

    // The key goes first, ahead of the table's expressions. It has no column in the sheet and
    // serves to look up the contacts and addresses.
    QString colunas = QStringLiteral("pe.id_pessoa");
    for (const ColunaPessoa& c : kColunasPessoa)
        colunas += QStringLiteral(", ") + QLatin1String(c.expressao);
    const QString sql = QStringLiteral("select ") + colunas
                        + QStringLiteral(" from cad_pessoa pe"
                                         " left join tab_atividade ta on ta.id_atividade = pe.id_atividade"
                                         " left join tab_regiao_venda trv on trv.id_regiao_venda = pe.id_regiao_venda"
                                         " left join cad_pessoa ven on ven.id_pessoa = pe.id_vendedor"
                                         " left join cad_pessoa rep on rep.id_pessoa = pe.id_representante"
                                         " left join sis_usuario usi on usi.id_usuario = pe.id_log_inc"
                                         " left join sis_usuario usa on usa.id_usuario = pe.id_log"
                                         " left join tab_grupo_empresa tge on tge.id_grupo_empresa = pe.id_grupo_empresa"
                                         " left join tab_tabela_preco ttp on ttp.id_tabela_preco = pe.id_tabela_preco"
                                         " left join cad_pessoa tra on tra.id_pessoa = pe.id_transportadora"
                                         " left join cad_conta cco on cco.id_conta = pe.id_conta")
                        + kFiltroPessoaDiaria + QStringLiteral(" order by pe.nm_pessoa, pe.id_pessoa");

    PlanilhaDiaria planilha(caminho);
    int linha = 0;
    for (Rows r = platform::db::stream(tr, sql, parametros); !r.eof(); r.next()) {
        auto& folha = planilha.folha();
        ++linha;
        // Starts at 1 to skip the key. From there the field follows the table's order, not the
        // column number: the thirtieth entry, ta.nm_atividade, is read from r[30] and written to
        // column 77.
        int campo = 1;
        for (const ColunaPessoa& c : kColunasPessoa)
            EscreveCelulaDiaria(folha, linha, c.coluna, c.tipo, r[campo++]);
        const int id = r[0].asInteger();
        int coluna = 30;
        // A person missing from the hash yields an empty list, and the contact columns stay
        // unwritten. The sheet's calls count from 0, so the first contact's name, column 30, goes
        // to index 29 and its birth date, column 33, to index 32. The second contact starts at
        // column 34.
        for (const ContatoDiario& c : contatos.value(id)) {
            folha.writeText(linha - 1, coluna - 1, c.nome);
            folha.writeText(linha - 1, coluna, c.fone);
            folha.writeText(linha - 1, coluna + 1, c.email);
            // A null date was stored as an invalid QDate, and dates up to zeroDate count as not
            // filled in; both leave the cell empty.
            if (c.nascimento.isValid() && c.nascimento > platform::db::zeroDate())
                folha.writeDate(linha - 1, coluna + 2, c.nascimento);
            coluna += 4;
        }
        // Set outright, not carried on from the contacts, so addresses start at column 50 however
        // few contacts there were; the next ones start at 59 and 68.
        coluna = 50;
        for (const EnderecoDiario& e : enderecos.value(id)) {
            for (int i = 0; i < 9; ++i)
                folha.writeText(linha - 1, coluna - 1 + i, e.campos[i]);
            coluna += 9;
        }
        // The callback may be empty, and calling an empty one would throw. It gets the number of
        // rows written so far, starting at 1.
        if (progresso)
            progresso(linha);
    }
    planilha.fecha();
    return linha;
}

}  // namespace integrations
