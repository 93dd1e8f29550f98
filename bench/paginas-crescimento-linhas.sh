#!/usr/bin/env bash
# The pages the engine writes, forced writes on, when the 990 lines of the
# Calcular bench's sale (operation 2, never calculated) grow as Calcular
# fills them: the same statements on a copy of the history with its stock
# marks unfolded and on a copy after the fold of every mark (the upgrade's
# catch-up or a full recalculation), the state the first Calcular after an
# upgrade meets. Each case runs on a fresh copy through the embedded engine
# (isql-fb, gfix) and prints the pages its attachment wrote (the engine's
# count) and, under strace, the page writes the file took and how many
# distinct pages they were.
#
# The copies are the Calcular bench's own, kept in the temporary folder:
# run `bench_calculo_documento --benchmark_filter=BM_PrimeiroAposIncorporar/990/200000`
# once to build them (the size is the first argument, 200000 by default).
#   bench/paginas-crescimento-linhas.sh [operations]
set -euo pipefail
n="${1:-200000}"
tmp="${TMPDIR:-/tmp}"
historico="$tmp/erp-bench-historico-$n.fdb"
incorporada="$tmp/erp-bench-incorporada-$n.fdb"
for f in "$historico" "$incorporada"; do
  if [ ! -r "$f" ]; then
    echo "paginas-crescimento-linhas: $f is missing; run the Calcular bench at $n operations first" >&2
    exit 2
  fi
done
work="$(mktemp -d "$tmp/erp-paginas-XXXXXX")"
trap 'rm -rf "$work"' EXIT

# What the product step and the item loop write into each line (taxes,
# rules, adjusted values, real cost); `um` writes them in one statement,
# `tres` as Calcular does: the indicators, the product step's block, then
# the item loop's write.
indicadores="st_manter_comissao = 'N'"
impostos="id_tribut_icms = 0, cd_ipi = '73', cd_regra = '1', po_aliq_icms = 12, cd_situacao_tributaria = '00',
 id_origem_merc = 0, vl_base_total_icms = 37.02, po_reducao_icms = 0, vl_icms = 4.44, vl_icms_min = 0,
 po_val_agregado = 0, cd_cst_ipi = '53', cd_cst_pis = '01', cd_cst_cofins = '01', vl_icms_op = 4.44, vl_icms_dif = 0,
 po_dif_icms = 0, st_manter_preco = 'N', st_fixar_cfop = 'N', vl_base_ipi = 37.02, vl_ipi = 0, po_aliq_ipi = 0,
 vl_bc_pis = 37.02, po_pis = 1.65, vl_pis = 0.61, vl_bc_cofins = 37.02, po_cofins = 7.6, vl_cofins = 2.81,
 vl_base_isento_ipi = 0, vl_base_isento_icms = 0, no_cfop = '2', cd_cfop = '6102', id_regra_icms = 1,
 vl_base_icms_subst = 0, po_icms_subst = 0, vl_icms_subst = 0, vl_bcfcp = 0, po_fcp = 0, vl_fcp = 0"
ajustes="vl_total_ajustado = 37.03, vl_base_outras_icms = 0, vl_base_outras_ipi = 0, vl_desconto_ajustado = 0,
 vl_frete_ajustado = 0.01, vl_seguro_ajustado = 0, vl_outras_ajustado = 0, vl_outros_tributos = 4.98,
 vl_outros_tributos_est = 6.66, st_gerar_sintegra = 'S', dt_sintegra = '2025-03-10', vl_custo_real = 30"
onde="where id_nf_comercio = 2"
escritas="select i.mon\$page_writes from mon\$attachments a join mon\$io_stats i on i.mon\$stat_id = a.mon\$stat_id
 where a.mon\$attachment_id = current_connection;"
{
  echo "update mov_nf_comercio_item set $indicadores, $impostos, $ajustes $onde;"
  echo "commit;"
  echo "$escritas"
} >"$work/um.sql"
{
  echo "update mov_nf_comercio_item set $indicadores $onde;"
  echo "update mov_nf_comercio_item set $impostos $onde;"
  echo "update mov_nf_comercio_item set $ajustes $onde;"
  echo "commit;"
  echo "$escritas"
} >"$work/tres.sql"

printf '%-12s %-5s %12s %12s %15s %8s\n' copy writes page_writes file_writes distinct_pages seconds
for copia in historico incorporada; do
  for script in um tres; do
    banco="$work/$copia.fdb"
    cp "$tmp/erp-bench-$copia-$n.fdb" "$banco"
    gfix -write sync "$banco" -user SYSDBA
    inicio=$(date +%s.%N)
    if command -v strace >/dev/null 2>&1; then
      rm -f "$work"/strace.*
      saida=$(strace -ff -e trace=pwrite64 -o "$work/strace" isql-fb -q -u SYSDBA "$banco" -i "$work/$script.sql")
      # One file a thread: no call split across lines. The page's offset
      # is the call's last argument.
      cat "$work"/strace.* | sed -nE 's/^pwrite64\(.*, 8192, ([0-9]+)\).*/\1/p' >"$work/offsets"
      arquivo=$(wc -l <"$work/offsets")
      distintas=$(sort -u "$work/offsets" | wc -l)
    else
      saida=$(isql-fb -q -u SYSDBA "$banco" -i "$work/$script.sql")
      arquivo="-"
      distintas="-"
    fi
    fim=$(date +%s.%N)
    gravadas=$(echo "$saida" | tr -s ' \n' ' ' | awk '{print $NF}')
    printf '%-12s %-5s %12s %12s %15s %8.2f\n' "$copia" "$script" "$gravadas" "$arquivo" "$distintas" "$(awk -v a="$inicio" -v b="$fim" 'BEGIN { print b - a }')"
    rm -f "$banco"
  done
done
